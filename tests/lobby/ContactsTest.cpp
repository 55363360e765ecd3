/*
 * Follows contacts from vCard text to the sms address of an invitation: parsing, the sorted list
 * with its picks, and the encoded message. The parser and the folder book are tested by
 * themselves, while the list runs in a scene over a book held in memory. A test's panels share one
 * book, one opener and one session, so opening a second panel shows what outlives the first. The
 * book and the session have to be filled before the panel opens, because the list takes its
 * entries then.
 */
#include "lobby/ContactsList.h"
#include "lobby/LobbyFixture.h"
#include "lobby/VCardBook.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace vellomar::testing {
namespace {

using Entry = AddressBook::Entry;

TEST(VCardTest, ReadsVersionsThreeAndFourWithFoldedLinesAndEscapes)
{
    // In the first card a line break and one space split the name; both go, so "Se" and "án"
    // become "Seán". The second has no N, so FN becomes the first name, and its number loses
    // "tel:" and ";ext=7". The third has lower-case properties and escaped separators. The last
    // TEL lies outside any card and adds no entry.
    const QString text
        = QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nN:O'Brien;Se\r\n án;;;\r\nFN:Seán O'Brien\r\n"
                         "TEL;TYPE=CELL:+353 1 234\r\nitem1.TEL;type=HOME:01 555\r\nEND:VCARD\r\n"
                         "BEGIN:VCARD\nVERSION:4.0\nFN:Only "
                         "Formatted\nTEL;VALUE=uri;TYPE=\"voice,cell\":tel:+1-555-0100;ext=7\nEND:VCARD\n"
                         "begin:vcard\nversion:4.0\nn:Smith\\, Jr.;Anne\\;Marie;;;\nEND:VCARD\n"
                         "TEL:+00 outside any card\n");
    const std::vector<Entry> entries = parseVCards(text);
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].firstName, "Seán");
    EXPECT_EQ(entries[0].lastName, "O'Brien");
    EXPECT_EQ(entries[0].phones, (std::vector<std::string> {"+353 1 234", "01 555"}));
    EXPECT_EQ(entries[1].firstName, "Only Formatted");
    EXPECT_EQ(entries[1].lastName, "");
    EXPECT_EQ(entries[1].phones, (std::vector<std::string> {"+1-555-0100"}));
    EXPECT_EQ(entries[2].firstName, "Anne;Marie");
    EXPECT_EQ(entries[2].lastName, "Smith, Jr.");
    EXPECT_TRUE(entries[2].phones.empty());
}

/// An address book that counts its reads.
struct CountingBook final : AddressBook {
    std::vector<Entry> entries;
    bool answers = true;
    int reads = 0;
    // Answers before it returns. The pointer leads to the book's own entries and is null when
    // access is denied.
    void read(Completion done) override
    {
        ++reads;
        done(answers ? Status::Authorized : Status::Denied, answers ? &entries : nullptr);
    }
};

class ContactsTest : public LobbyFixture {
protected:
    CountingBook book;
    RecordingUrlOpener opener;
    // A default-constructed QLocale takes the default of that moment. This member is built before
    // SetUp changes the default, so it holds the one that TearDown restores.
    QLocale previous;

    void SetUp() override
    {
        LobbyFixture::SetUp();
        QLocale::setDefault(QLocale::c()); // the collation must not fall back to character codes
        // Six entries, of which four are listed: the fifth has a number but no name, the sixth a
        // name but no number.
        book.entries = {{"zed", "Alpha", {"1"}}, {"Bob", "", {"2", "3", "4"}}, {"", "Zimmer", {"5"}},
            {"amy", "Beta", {"6"}}, {"", "", {"7"}}, {"No", "Phone", {}}};
        signIn();
        Game game;
        game.id = 42;
        game.name = "Fish & Chips night";
        session().game = game;
    }
    void TearDown() override
    {
        QLocale::setDefault(previous);
        LobbyFixture::TearDown();
    }
    ContactsList& openPanel(const char* scene)
    {
        openScene(scene, [this](Scene& s) {
            s.add<ContactsList>(session(), book, opener, QStringLiteral("https://vellomar.example"));
        });
        return find<ContactsList>();
    }
    static QStringList names(ContactsList& list)
    {
        QStringList shown;
        for (int row = 0; row < list.count(); ++row)
            shown.push_back(list.rows()->data(list.rows()->index(row, 0), ContactRows::FullNameRole).toString());
        return shown;
    }
};

TEST_F(ContactsTest, ListsNamedPeopleWithNumbersInCollationOrder)
{
    ContactsList& list = openPanel("Contacts");
    // By first name, an empty one comes first, hence Zimmer. "amy" precedes "Bob" although
    // character codes would put the capital first. With false the last name decides, so Bob, who
    // has none, leads.
    EXPECT_EQ(names(list), (QStringList {"Zimmer", "amy Beta", "Bob", "zed Alpha"}));
    list.sortContacts(false);
    EXPECT_EQ(names(list), (QStringList {"Bob", "zed Alpha", "amy Beta", "Zimmer"}));
}

TEST_F(ContactsTest, PicksLastTheRunAndTheFriendTextCarriesNoRecipient)
{
    ContactsList& first = openPanel("Contacts");
    first.sendTextMessageFriend(); // nobody picked
    EXPECT_TRUE(opener.opened.empty());
    first.contactClicked(2); // Bob, with three numbers
    first.contactClicked(1);
    first.contactClicked(1); // amy again: not picked

    ContactsList& again = openPanel("Match");
    // The second panel takes the list and its picks from the session, so the book is not read
    // again and Bob is still selected in row 2.
    EXPECT_EQ(book.reads, 1);
    EXPECT_TRUE(again.rows()->data(again.rows()->index(2, 0), ContactRows::SelectedRole).toBool());
    again.sendTextMessageFriend();
    EXPECT_EQ(again.getMobileNumbers(), "2,3,4");
    ASSERT_EQ(opener.opened.size(), 1U);
    EXPECT_EQ(opener.opened[0],
        "sms:?body=Please%20join%20me%20in%20Vellomar%21%20https%3A%2F%2Fvellomar.example"
        "%2F%3Ffriend%3DAMY123");
}

TEST_F(ContactsTest, TheGameTextIsEncodedOnceAsOneBody)
{
    ContactsList& list = openPanel("Contacts");
    list.contactClicked(0);
    list.sendTextMessageInvite();
    ASSERT_EQ(opener.opened.size(), 1U);
    // The ampersand in the game's name must appear as %26: left bare it would end the body, and
    // encoded twice it would read %2526.
    EXPECT_EQ(opener.opened[0],
        "sms:?body=Please%20join%20me%20in%20my%20Vellomar%20game%20named%3A%20"
        "Fish%20%26%20Chips%20night%20https%3A%2F%2Fvellomar.example%2F%3Fgame%3D42");
}

TEST_F(ContactsTest, ABookThatGivesNothingIsAskedAgainByTheNextPanel)
{
    book.answers = false;
    ContactsList& list = openPanel("Contacts");
    EXPECT_EQ(list.count(), 0);
    // A refusal leaves no list in the session, not even an empty one; that is why the next panel
    // asks again and the reads reach two.
    EXPECT_FALSE(session().contactList);
    openPanel("Again");
    EXPECT_EQ(book.reads, 2);
}

TEST(VCardBookTest, ReadsAFolderAndSaysWhenThereIsNoBook)
{
    QTemporaryDir folder;
    for (const auto& [file, card] : {std::pair {"a.vcf", "BEGIN:VCARD\nN:One;Ann\nTEL:1\nEND:VCARD\n"},
             std::pair {"b.vcf", "BEGIN:VCARD\nN:Two;Ben\nTEL:2\nEND:VCARD\n"}, std::pair {"notes.txt", "TEL:9"}}) {
        QFile out(QDir(folder.path()).filePath(QString::fromLatin1(file)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(card);
    }
    // Starts at 0, so the test also fails if the callback is not run. The text file in the folder
    // must not count, which leaves two.
    std::size_t count = 0;
    VCardBook(folder.path()).read([&](AddressBook::Status status, const std::vector<Entry>* entries) {
        EXPECT_EQ(status, AddressBook::Status::Authorized);
        ASSERT_TRUE(entries);
        count = entries->size();
    });
    EXPECT_EQ(count, 2U);
    // An empty path and a path to no file give the same answer: Missing, with a null pointer
    // instead of an empty list.
    for (const QString& path : {QString(), QDir(folder.path()).filePath(QStringLiteral("missing.vcf"))})
        VCardBook(path).read([](AddressBook::Status status, const std::vector<Entry>* entries) {
            EXPECT_EQ(status, AddressBook::Status::Missing);
            EXPECT_FALSE(entries);
        });
}

} // namespace
} // namespace vellomar::testing
