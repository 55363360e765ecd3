/*
 * Checks two behaviours of a fresh Session: its card style table iterates in insertion order even
 * after an overwrite, and sound effects need both a user and a setting that asks for them.
 */
#include "session/Session.h"

#include <gtest/gtest.h>

namespace vellomar {
namespace {

TEST(Session, CardBackTablesKeepTheOrderOfInsertion)
{
    Session session;
    // The ids descend on purpose: a table sorted by key would yield -20, -19, -18, 7 and fail the
    // order check below.
    for (int id : {-18, -19, -20})
        session.cardStyles.insertOrAssign(id, QImage(4, 4, QImage::Format_RGB32));
    session.cardStyles.insertOrAssign(7, QImage()); // a server style after the built-in backs
    session.cardStyles.insertOrAssign(-19, QImage(8, 8, QImage::Format_RGB32)); // replaced in place

    std::vector<int> ids;
    for (const auto& [id, image] : session.cardStyles)
        ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int> {-18, -19, -20, 7}));
    // Width 8 rather than 4 shows that the second image took over the entry.
    EXPECT_EQ(session.cardStyles.find(-19)->width(), 8);

    EXPECT_TRUE(session.cardStyles.erase(-20));
    EXPECT_FALSE(session.cardStyles.contains(-20));
    EXPECT_EQ(session.cardStyles.size(), 3U);
}

TEST(Session, StartsAbsentAndSoundsNeedASignedInUserWhoWantsThem)
{
    Session session;
    EXPECT_FALSE(session.game || session.user || session.pd || session.grid);
    EXPECT_TRUE(session.suggestToCreateAccount);
    EXPECT_FALSE(session.soundEffectsOn());
    session.settingsUser = UserSettings {.soundEffects = true};
    EXPECT_FALSE(session.soundEffectsOn()); // nobody signed in
    // A default-constructed user is enough, as the setting is already on.
    session.user = UserData {};
    EXPECT_TRUE(session.soundEffectsOn());
    // The user stays present, so the setting alone silences the sounds.
    session.settingsUser->soundEffects = false;
    EXPECT_FALSE(session.soundEffectsOn());
}

} // namespace
} // namespace vellomar
