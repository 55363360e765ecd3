// The one-pass reader behind fromJson accepts and refuses exactly what the reader of parsed
// documents does, and reads the same records.

#include "DataStructs/Json.h"
#include "DataStructs/Records.h"

#include <gtest/gtest.h>

namespace vellomar {
namespace {

// Gives the reference result that expectSameReading holds tryFromJson to: the text goes through a
// full rapidjson document first, then into the record. A JsonError from either step becomes
// nullopt, so a refusal can be compared as a plain absence.
template <class T> std::optional<T> byDocument(const std::string& text)
{
    try {
        const rapidjson::Document document = json::parse(text);
        T record {};
        json::read(document, record, "");
        return record;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

template <class T> void expectSameReading(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts) {
        // The trace names the failing text, cut at 200 characters because one input nests 100000
        // brackets deep.
        SCOPED_TRACE(text.size() > 200 ? text.substr(0, 200) + "..." : text);
        const std::optional<T> expected = byDocument<T>(text);
        const std::optional<T> read = tryFromJson<T>(text);
        // Two refusals count as agreement. A mismatch here returns from the function, which skips
        // the remaining texts and also keeps the dereference of `expected` below from meeting an
        // empty optional.
        ASSERT_EQ(read.has_value(), expected.has_value());
        if (read) {
            EXPECT_TRUE(*read == *expected);
        }
    }
}

// Builds arrays nested `depth` deep, so nested(2) is "[[]]". Under a key of an object the whole
// text is one level deeper: nested(62) makes 63.
std::string nested(int depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonReader, GamesReadAsTheDocumentReaderReadsThem)
{
    Game full;
    full.id = 12;
    full.name = "caf\xc3\xa9 \"night\"";
    full.card_range = CardSelection::FACE;
    full.x = -0.25F;
    full.y = 51.5F;
    full.team = true;
    // No verdict is spelled out, only that both readers share it. The ids 2147483647 and
    // -2147483648 are the ends of a 32-bit integer, and the two texts after them lie one beyond
    // each end. The repeated `id` comes in both orders, because readers that differ in which
    // duplicate counts could still agree on one of them.
    expectSameReading<Game>({
        toJson(full),
        "null",
        "{}",
        R"({"id":2147483647,"current_turn":-2147483648})",
        R"({"id":2147483648})",
        R"({"id":-2147483649})",
        R"({"id":18446744073709551615})",
        R"({"id":1e2})",
        R"({"id":-0})",
        R"({"x":3.4e38,"y":-1e-50})",
        R"({"x":1e39})",
        R"({"x":7})",
        R"({"card_range":"SUITS"})",
        R"({"card_range":"BOGUS"})",
        R"({"card_range":true})",
        R"({"card_range":4000000000})",
        R"({"name":null,"team":null,"card_range":null})",
        R"({"name":"\u00e9\n\"","team":1})",
        R"({"id":1,"id":"two"})",
        R"({"id":"two","id":1})",
        R"({"extra":{"a":[1,{"b":null}],"c":"d"},"id":5})",
        R"({"extra":)" + nested(62) + R"(,"id":5})",
        R"({"extra":)" + nested(63) + R"(,"id":5})",
        R"({"extra":)" + nested(100000) + "}",
        R"({"id":5} )",
        R"({"id":5} x)",
        R"({"id":5)",
        R"([])",
        "",
        "<html>Bad gateway</html>",
    });
}

TEST(JsonReader, NestedListsBytesAndEnumerationsReadTheSame)
{
    Pictures upload;
    upload.game = 3;
    upload.pictures = {{"3", "one", {0, 1, 254, 255}}, {"3", "", {}}};
    expectSameReading<Pictures>({
        toJson(upload),
        R"({"pictures":[null,{"picture":null},{"picture":[]}]})",
        R"({"pictures":[{"picture":[256]}]})",
        R"({"pictures":[{"picture":[-1]}]})",
        R"({"pictures":[{"picture":[1.0]}]})",
        R"({"pictures":[{"picture":[null]}]})",
        R"({"pictures":[{"picture":"AAEC"}]})",
        R"({"pictures":{"picture":[1]}})",
        R"({"pictures":[[1]]})",
    });
    // One refused element refuses the whole text, so an element that only one reader accepts shows
    // up as a differing has_value.
    expectSameReading<CardGrid>({
        R"({"grid":[{"suit":4},{"suit":"DIAMOND"},{"suit":"NONE"},{"suit":"BOGUS"},{"suit":null},{"suit":1.5}]})",
        R"({"grid":[]})",
        R"({"grid":null})",
    });
    PlayerListData roster;
    roster.players.push_back({.id = 4, .name = "Ann", .team = 2});
    roster.declined = {"Bo", ""};
    roster.chat.push_back({.id = 9, .player = roster.players[0], .message = "hi"});
    expectSameReading<PlayerListData>({toJson(roster), R"({"declined":["a",null,"b"]})", R"({"declined":[1]})"});
    // Written statistics leave date-times out, so these keys can only come from other writers;
    // both readers must treat the object and the number alike.
    expectSameReading<UserStats>({R"({"lastReset":{"ticks":5},"games":[{"name":"x","dateTime":7,"score":3}]})"});
}

TEST(JsonReader, WritingAndReadingAnUploadRoundTrips)
{
    Pictures upload;
    upload.game = 12;
    for (int i = 0; i < 3; ++i) {
        Picture& picture = upload.pictures.emplace_back();
        picture.description = "caption " + std::to_string(i);
        // The cast wraps modulo 256: with i = 0, b = 37 gives 259, stored as 3. As 7 and 256 share
        // no factor, 1000 steps pass through every byte value, and `i` makes the three pictures
        // differ.
        for (int b = 0; b < 1000; ++b)
            picture.picture.push_back(static_cast<std::uint8_t>(b * 7 + i));
    }
    EXPECT_EQ(fromJson<Pictures>(toJson(upload)), upload);
    rapidjson::StringBuffer buffer;
    json::Writer plain(buffer);
    json::write(plain, upload);
    EXPECT_EQ(std::string(buffer.GetString(), buffer.GetSize()), toJson(upload)) << "both writers write the same text";
}

} // namespace
} // namespace vellomar
