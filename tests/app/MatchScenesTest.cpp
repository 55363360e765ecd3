// The match as the application assembles it: both orientations, and the turn between them.

#include "app/Application.h"
#include "match/PlayerList/Messages.h"
#include "match/SmsInvites.h"
#include "match/VazaRezuScript.h"
#include "support/FakeMachine.h"

#include <gtest/gtest.h>

namespace vellomar::testing {
namespace {

TEST(MatchScenes, TurningTheDeviceReloadsTheMatchInTheOtherOrientation)
{
    FakeMachine machine;
    auto app = machine.makeApplication(FakeMachine::silentNetwork());
    Session& session = app->session();
    // Filled in by hand because the network is silent. The ids have to agree: player 11 belongs to
    // user 1 and game 4, and that game's id returns in the invitation link below.
    session.user = UserData {.id = 1, .login_name = "Ann"};
    session.game = Game {.id = 4, .name = "Friday", .card_count = 6, .player_count = 2};
    session.pd = PlayerData {.id = 11, .user = 1, .game = 4};
    Engine& engine = app->engine();
    auto seconds = [&engine](double s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i)
            engine.step(1.0s / 60);
    };

    engine.loadSceneNow(QStringLiteral("VazaRezuPortrait"));
    // Lets the scene settle and take its first reading of the device, so that the later turn
    // counts as a change.
    seconds(1);
    auto* match = engine.activeScene()->find<VazaRezuScript>();
    ASSERT_TRUE(
        match && match->chat() && match->kickPlayer() && match->rejoin() && match->friendCandidates() && match->sms());
    EXPECT_TRUE(match->portrait());
    EXPECT_EQ(match->stage()->cameraPosition(), QVector3D(0, -1.5F, -73));
    // No web site is set: the waiting room's invitation carries the game's own link.
    EXPECT_TRUE(match->sms()->gameInviteText().endsWith(QStringLiteral(" vellomar://invite/?game=4")))
        << match->sms()->gameInviteText().toStdString();

    machine.orientation.set(DeviceOrientation::LandscapeRight);
    seconds(1);
    ASSERT_EQ(engine.activeScene()->name().toStdString(), "VazaRezuLandscape");
    // The reload builds a new match, so the pointer from the first scene must not be used again
    // and is looked up afresh.
    match = engine.activeScene()->find<VazaRezuScript>();
    ASSERT_TRUE(match);
    EXPECT_FALSE(match->portrait());
    EXPECT_EQ(match->stage()->cameraPosition(), QVector3D(11, 0, -66));
    EXPECT_FALSE(engine.activeScene()->viewUrl().isEmpty());

    // Upside down counts as portrait as well, so the match returns to that scene.
    machine.orientation.set(DeviceOrientation::PortraitUpsideDown);
    seconds(1);
    EXPECT_EQ(engine.activeScene()->name().toStdString(), "VazaRezuPortrait");
    // Takes the scenes down while the application and the session they work with still exist.
    engine.clearScenes();
}

} // namespace
} // namespace vellomar::testing
