#include "DataStructs/Nrbf.h"

#include "DataStructs/Records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

namespace vellomar {
namespace {

using namespace std::string_literals;

// The records of the sample stream that an independent writer made.
enum class Colour : std::int32_t { Red = 0, Green = 1, Blue = 2 };
BOOST_DESCRIBE_ENUM(Colour, Red, Green, Blue)

struct Leaf {
    std::int32_t id = 0;
    std::string label;
    Bytes data;
};
BOOST_DESCRIBE_STRUCT(Leaf, (), (id, label, data))

struct Tree {
    std::int32_t count = 0;
    float ratio = 0;
    bool flag = false;
    std::string text = "unset";
    std::string absent = "unset";
    std::string same;
    Colour colour = Colour::Red;
    DateTime when;
    Leaf first;
    Leaf none {9, "unset", {}};
    std::vector<Leaf> leaves;
    std::vector<Leaf> empty {Leaf {}};
};
BOOST_DESCRIBE_STRUCT(Tree, (), (count, ratio, flag, text, absent, same, colour, when, first, none, leaves, empty))

Bytes sample()
{
    std::ifstream in(VELLOMAR_FIXTURES "/object-graph.bin", std::ios::binary);
    EXPECT_TRUE(in.good());
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Nrbf, ReadsTheIndependentWritersSample)
{
    const Tree tree = fromNrbf<Tree>(sample());
    EXPECT_EQ(tree.count, -7);
    EXPECT_EQ(tree.ratio, 40.5f);
    EXPECT_TRUE(tree.flag);
    const std::string text = "Zo\xc3\xab's " + std::string(200, 'x');
    EXPECT_EQ(tree.text, text);
    EXPECT_EQ(tree.same, text);
    EXPECT_EQ(tree.absent, "");
    EXPECT_EQ(tree.none.id, 0);
    EXPECT_EQ(tree.none.label, "");
    EXPECT_EQ(tree.colour, Colour::Blue);
    EXPECT_EQ(tree.when, (DateTime {637185788550000000, DateTimeKind::Utc})); // 2020-02-29 13:14:15
    EXPECT_EQ(tree.first.id, 1);
    EXPECT_EQ(tree.first.label, "one");
    EXPECT_EQ(tree.first.data, (Bytes {0, 127, 255}));
    ASSERT_EQ(tree.leaves.size(), 5u); // the list's spare capacity is not read as items
    for (int n = 2; n <= 6; ++n) {
        const Leaf& leaf = tree.leaves[std::size_t(n - 2)];
        EXPECT_EQ(leaf.id, n);
        EXPECT_EQ(leaf.label, "leaf" + std::to_string(n));
        EXPECT_EQ(leaf.data, Bytes {std::uint8_t(n)});
    }
    EXPECT_TRUE(tree.empty.empty());
}

TEST(Nrbf, WritesTheFormatByteForByte)
{
    // A stream worked out by hand from the format: header, library, the root class with its
    // member names, types and values, the end record.
    const Bytes expected = [] {
        Bytes b {0x00, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0, 0x0c, 2, 0, 0, 0};
        const std::string library = "Vellomar.Records, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
        b.push_back(std::uint8_t(library.size()));
        b.insert(b.end(), library.begin(), library.end());
        const std::string head = "\x05\x01\x00\x00\x00\x10Vellomar.LastLoc\x02\x00\x00\x00\x03lat\x03lon"s;
        b.insert(b.end(), head.begin(), head.end());
        for (std::uint8_t v : {0, 0, 11, 11, 2, 0, 0, 0, 0, 0, 0xc0, 0x3f, 0, 0, 0, 0xc0, 0x0b})
            b.push_back(v);
        return b;
    }();
    EXPECT_EQ(toNrbf(LastLoc(1.5f, -2.0f)), expected);
}

TEST(Nrbf, WritesListsAndNestedRecordsAsTheFormatDoes)
{
    // Worked out by hand: the list is a generic list object referred to by id, its items an
    // array of the record class, each item an object of its own, written after its holder.
    Bytes b;
    const auto i32 = [&](std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
    };
    const auto text = [&](const std::string& t) {
        ASSERT_LT(t.size(), 1u << 14);
        if (t.size() < 128) {
            b.push_back(std::uint8_t(t.size()));
        } else {
            b.push_back(std::uint8_t(0x80 | (t.size() & 0x7f))); // seven bits a byte, low first
            b.push_back(std::uint8_t(t.size() >> 7));
        }
        b.insert(b.end(), t.begin(), t.end());
    };
    const std::string library = "Vellomar.Records, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    const std::string list = "System.Collections.Generic.List`1[[Vellomar.FriendNickname, " + library + "]]";
    b.push_back(0x00); // header
    for (std::int32_t v : {1, -1, 1, 0})
        i32(v);
    b.push_back(0x0c); // library
    i32(2);
    text(library);
    b.push_back(0x05); // the root: class with members and types
    i32(1);
    text("Vellomar.FriendList");
    i32(1);
    text("list");
    b.push_back(0x03); // a system class
    text(list);
    i32(2);
    b.push_back(0x09); // reference to the list
    i32(3);
    b.push_back(0x04); // the list: system class with members and types
    i32(3);
    text(list);
    i32(3);
    text("_items");
    text("_size");
    text("_version");
    b.insert(b.end(), {0x04, 0x00, 0x00});
    text("Vellomar.FriendNickname[]");
    i32(2);
    b.insert(b.end(), {0x08, 0x08});
    b.push_back(0x09);
    i32(4);
    i32(1);
    i32(1);
    b.push_back(0x07); // the items: a single-dimension array of the class
    i32(4);
    b.push_back(0x00);
    i32(1);
    i32(1);
    b.push_back(0x04);
    text("Vellomar.FriendNickname");
    i32(2);
    b.push_back(0x09);
    i32(5);
    b.push_back(0x05); // the item
    i32(5);
    text("Vellomar.FriendNickname");
    i32(3);
    text("id");
    text("friend_code");
    text("nickName");
    b.insert(b.end(), {0x00, 0x01, 0x01, 0x08});
    i32(2);
    i32(1);
    b.push_back(0x06);
    i32(6);
    text("c");
    b.push_back(0x06);
    i32(7);
    text("n");
    b.push_back(0x0b);
    EXPECT_EQ(toNrbf(FriendList {{{1, "c", "n"}}}), b);
}

UserData sampleUser()
{
    UserData user;
    user.current_session = "s";
    user.id = 41;
    user.login_name = std::string(300, 'n'); // a two-byte string length
    user.email = "a@b.c";
    user.device_type = PhoneType::ANDROID;
    user.friend_code = "F00D";
    user.usershop = {3, 41, 250};
    user.canCreate = true;
    return user;
}

TEST(Nrbf, RecordsComeBackAsWritten)
{
    EXPECT_EQ(fromNrbf<UserData>(toNrbf(sampleUser())), sampleUser());

    UserStats stats;
    stats.lastReset = {638000000000000000, DateTimeKind::Local};
    for (int i = 0; i < 3; ++i) {
        GameStats game;
        game.name = "g" + std::to_string(i);
        game.cardCount = 12 + i;
        game.didWin = i == 1;
        game.dateTime = {638000000000000000 + i, DateTimeKind::Local};
        stats.games.push_back(game);
    }
    EXPECT_EQ(fromNrbf<UserStats>(toNrbf(stats)), stats);

    PicturesWithThumb set;
    set.thumb = {1, 2, 3};
    set.pics.pictures = {{"0", "cat", {9, 8}}, {"0", "", {}}};
    set.description = "pets";
    EXPECT_EQ(fromNrbf<PicturesWithThumb>(toNrbf(set)), set);

    FriendInviteMult ids {7, {1, -2, 300000}};
    const auto back = fromNrbf<FriendInviteMult>(toNrbf(ids));
    EXPECT_EQ(back.id_list, ids.id_list);
    Contact contact {1, "A", "B", "C", true, {"555", ""}, {}};
    EXPECT_EQ(fromNrbf<Contact>(toNrbf(contact)).phoneList, contact.phoneList);
}

TEST(Nrbf, AnotherRecordIsUnreadable)
{
    Game game;
    game.id = 3;
    EXPECT_THROW(fromNrbf<UserData>(toNrbf(game)), NrbfError);
    EXPECT_THROW(fromNrbf<UserSettings>(toNrbf(BackupUser {})), NrbfError);
}

TEST(Nrbf, EveryTruncationIsUnreadable)
{
    const Bytes whole = sample();
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_THROW(fromNrbf<Tree>(std::span(whole).first(size)), NrbfError) << size;
}

// Sample offsets of records that the cases below rewrite.
constexpr std::size_t kFirstReference = 0x2ba; // root member `first`: reference to object 5
constexpr std::size_t kItemsLength = 0x3d3; // length of the leaves' item array (8)
constexpr std::size_t kTextLength = 0x1b9; // the two-byte length of the shared string

void put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

TEST(Nrbf, HostileStreamsAreUnreadable)
{
    const Bytes good = sample();
    ASSERT_EQ(good[kFirstReference], 0x09);
    ASSERT_EQ(good[kItemsLength], 8);
    ASSERT_EQ(good[kTextLength], 0xcf);
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
    };
    const Case cases[] = {
        {"root refers to itself", [](Bytes& b) { put32(b, kFirstReference + 1, 1); }},
        {"dangling reference", [](Bytes& b) { put32(b, kFirstReference + 1, 999); }},
        {"array longer than the stream", [](Bytes& b) { put32(b, kItemsLength, 0x7fffffff); }},
        {"negative array length", [](Bytes& b) { put32(b, kItemsLength, 0xffffffff); }},
        {"string longer than the stream", [](Bytes& b) { b[kTextLength + 1] = 0x7f; }},
        {"unknown record type", [](Bytes& b) { b[kFirstReference] = 0x30; }},
        {"wrong version", [](Bytes& b) { b[9] = 2; }},
    };
    for (const Case& c : cases) {
        Bytes bad = good;
        c.damage(bad);
        EXPECT_THROW(fromNrbf<Tree>(bad), NrbfError) << c.name;
    }
}

TEST(Nrbf, DeepNestingIsUnreadable)
{
    // Objects nested in place, each holding the next, far deeper than any record.
    Bytes b {0x00, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0};
    const std::string head = "\x04\x01\x00\x00\x00\x01N\x01\x00\x00\x00\x01n\x02"s;
    b.insert(b.end(), head.begin(), head.end());
    for (int id = 2; id < 100000; ++id) {
        b.push_back(0x01); // ClassWithId of the class declared by object 1
        for (std::int32_t v : {id, 1})
            for (int i = 0; i < 4; ++i)
                b.push_back(std::uint8_t(v >> (8 * i)));
    }
    b.push_back(0x0a);
    b.push_back(0x0b);
    try {
        nrbf::parse(b);
        ADD_FAILURE() << "read";
    } catch (const NrbfError& e) {
        EXPECT_NE(std::string(e.what()).find("nested too deeply"), std::string::npos) << e.what();
    }
}

TEST(Nrbf, SharedObjectsCannotMultiplyMemory)
{
    // A list whose items all name one list of the same items: ten levels would copy 10^10.
    Bytes b {0x00, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0};
    const auto i32 = [&](std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(std::uint8_t(v >> (8 * i)));
    };
    const std::string list = "System.Collections.Generic.List`1";
    b.push_back(0x04);
    i32(1);
    b.push_back(std::uint8_t(list.size()));
    b.insert(b.end(), list.begin(), list.end());
    i32(2);
    for (const char* m : {"_items", "_size"}) {
        b.push_back(std::uint8_t(std::strlen(m)));
        b.insert(b.end(), m, m + std::strlen(m));
    }
    b.insert(b.end(), {0x06, 0x00, 0x08});
    b.push_back(0x09);
    i32(2);
    i32(100000);
    b.push_back(0x11); // the string array: every element is the one string
    i32(2);
    i32(100000);
    b.push_back(0x06);
    i32(3);
    b.push_back(100);
    b.insert(b.end(), 100, 'x');
    for (int i = 1; i < 100000; ++i) {
        b.push_back(0x09);
        i32(3);
    }
    b.push_back(0x0b);
    try {
        fromNrbf<std::vector<std::string>>(b);
        ADD_FAILURE() << "read";
    } catch (const NrbfError& e) {
        EXPECT_NE(std::string(e.what()).find("copied beyond"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace vellomar
