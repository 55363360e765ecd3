// The contacts panel of the main screen reads the address book that the settings name.

#include "lobby/ContactsList.h"
#include "lobby/LobbyPanels.h"
#include "lobby/MainScreenFixture.h"

#include <QString>

namespace vellomar::testing {
namespace {

struct MainContactsTest : MainScreenFixture {
    QString bookPath;

    ContactsList& contactsOnTheMainScreen()
    {
        // The settings are fixed when the application is made, and the fixture has already made
        // one. It is therefore dropped and made again, and bookPath must be set before this call.
        machine.configure = [this](Settings& settings) { settings.contactsFile = bookPath; };
        app.reset();
        MainScreenFixture::SetUp();
        storedServerUser("Ana");
        start();
        step(1s);
        return *qobject_cast<ContactsList*>(engine().activeScene()->find<LobbyPanels>()->contacts);
    }
};

TEST_F(MainContactsTest, ListsTheSettingsAddressBook)
{
    // The first card has no FN, so its name is put together from N as "Chidi Okafor". The second
    // has no telephone number and is left out, hence a count of 1.
    bookPath = machine.writeAddressBook("BEGIN:VCARD\nVERSION:4.0\nN:Okafor;Chidi;;;\nTEL:+1 555 0100\nEND:VCARD\n"
                                        "BEGIN:VCARD\nVERSION:3.0\nFN:Nobody to call\nEND:VCARD\n");
    ContactsList& contacts = contactsOnTheMainScreen();
    EXPECT_FALSE(contacts.bookMissing());
    ASSERT_EQ(contacts.count(), 1);
    EXPECT_EQ(contacts.rows()->data(contacts.rows()->index(0, 0), ContactRows::FullNameRole).toString(),
        QStringLiteral("Chidi Okafor"));
}

TEST_F(MainContactsTest, SaysSoWithoutOne)
{
    ContactsList& contacts = contactsOnTheMainScreen();
    // Tells a missing address book apart from one with nobody in it, as the count is 0 in both.
    EXPECT_TRUE(contacts.bookMissing());
    EXPECT_EQ(contacts.count(), 0);
}

} // namespace
} // namespace vellomar::testing
