// What the match offers on the way out: friend requests to the players who are not friends yet,
// and text-message invitations.

#include "MatchFixture.h"
#include "UtilsClasses/PopupBox.h"
#include "match/GameOver.h"
#include "match/PlayerList/FriendCandidates.h"
#include "match/SmsInvites.h"
#include "match/VazaRezuScript.h"
#include "platform/UrlOpener.h"
#include "presentation/art/CardArtLibrary.h"

#include <QUrl>

namespace vellomar::testing {
namespace {

// Covers two ways of reaching other players on leaving: the friend question and the text-message
// invitations. The friend tests give offer() a callback, run virtual time so that the friend list
// can be answered, and then look at the question's visibility and at how often the callback ran.
// Requests sent are confirmed by asking the server for those each user received. The text-message
// tests use no server: they change the shared session between calls and read what the recording
// opener was given.
TEST(FriendCandidates, AreTheHumanPlayersWhoAreNeitherFriendsNorTheUser)
{
    const std::vector<PlayerData> roster {
        {.id = 1, .user = 7, .name = "Me"},
        {.id = 2, .user = 8, .name = "Friend"},
        {.id = 3, .user = 0, .name = "Computer 1", .ai_player = true},
        {.id = 4, .user = 9, .name = "Stranger", .selected = true},
    };
    // Friends and the user are matched by the roster's `user`, not its `id`: user 7 is the caller,
    // user 8 is in the friend list, and the third row drops out as a computer. That leaves user 9
    // alone.
    const auto candidates = FriendCandidates::candidatesOf(roster, {Friend {.id = 8}}, 7);
    ASSERT_EQ(candidates.size(), 1U);
    EXPECT_EQ(candidates[0].name, "Stranger");
    // The stranger's roster entry has `selected` set, so this fails if the flag is carried over
    // into the candidates.
    EXPECT_FALSE(candidates[0].selected) << "nobody is chosen before the user chooses";
}

// A game of three with no friendships: Ann, whose session it is, and Carl and Dora as the two
// candidates. `left` counts how often the way out was taken.
struct Leaving : MatchTest {
    QPointer<FriendCandidates> offer;
    int left = 0;
    Game game;
    UserData carl;
    UserData dora;

    Leaving()
    {
        Game settings = fridayGame(3);
        game = createAndJoin(settings);
        carl = server.createUser("Carl");
        dora = server.createUser("Dora");
        server.join(game.id, carl);
        server.join(game.id, dora);
        // Nothing in this fixture polls the roster, so it is fetched here once, after both have
        // joined; fetched earlier it would lack them.
        session.pld = server.getAs<PlayerListData>("/game/" + std::to_string(game.id) + "/players/"
            + std::to_string(session.pd->id) + "/?watcher=false&last_id=0");
        engine.registerScene("Match", [this](Scene& scene) { offer = &scene.add<FriendCandidates>(session, friends); });
        engine.loadSceneNow("Match");
    }

    // Reads from the receiving user's side, so a request counts only once it has reached the
    // server.
    std::vector<FriendRequest> requestsOf(const UserData& user)
    {
        return server.listOf<FriendRequest>("/friend/user/" + std::to_string(user.id) + "/request/");
    }
};

TEST_F(Leaving, TheCandidatesAreAListOfTheirOwnWhereATapOnlySelects)
{
    offer->offer([this] { ++left; });
    // Six frames of a sixtieth of a second, in which the friend list is asked for and answered;
    // the question can open only after that.
    advance(0.1s);
    ASSERT_TRUE(offer->inviteToFriends()->isVisible());
    RosterModel& list = *offer->candidates();
    // Three players less the user.
    ASSERT_EQ(list.rowCount(), 2);
    bool tappedOn = false;
    list.playerClicked = [&](const PlayerData&) { tappedOn = true; };
    list.tap(1);
    EXPECT_FALSE(tappedOn) << "neither kick nor chat opens";
    EXPECT_TRUE(list.data(list.index(1), RosterModel::SelectedRole).toBool());

    // The roster poll goes on meanwhile; the candidates and the choice stay.
    session.pld->players.resize(1);
    // The session now holds one player. A list that still read the session would shrink to match
    // on this refresh and lose the selected row.
    list.refresh();
    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_TRUE(list.data(list.index(1), RosterModel::SelectedRole).toBool());

    // The order of the candidates is not assumed: the name in the tapped row decides which of the
    // two should have been asked.
    const std::string chosen = list.players()[1].name;
    offer->sendFriendRequests();
    advance(0.2s);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(offer->inviteToFriends()->isVisible());
    const UserData& asked = chosen == "Carl" ? carl : dora;
    const UserData& notAsked = chosen == "Carl" ? dora : carl;
    EXPECT_EQ(requestsOf(asked).size(), 1U);
    EXPECT_TRUE(requestsOf(notAsked).empty());
}

TEST_F(Leaving, WithNoneChosenEveryCandidateIsAsked)
{
    offer->offer([this] { ++left; });
    advance(0.1s);
    // No row was tapped, so the empty selection stands for everybody rather than for nobody.
    offer->sendFriendRequests();
    advance(0.2s);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(requestsOf(carl).size(), 1U);
    EXPECT_EQ(requestsOf(dora).size(), 1U);
}

TEST_F(Leaving, AFriendListErrorOrNobodyToAskLeavesAtOnce)
{
    // Only addresses with "/friend" in them fail; everything else still reaches the server.
    http.fault = [](const std::string& target) -> std::optional<HttpReply> {
        if (target.find("/friend") != std::string::npos)
            return HttpReply {.status = 500, .body = "no"};
        return std::nullopt;
    };
    offer->offer([this] { ++left; });
    advance(0.2s);
    EXPECT_EQ(left, 1) << "leaving never depends on the friends";
    EXPECT_FALSE(offer->inviteToFriends()->isVisible());

    // With the fault lifted the friend list loads again, so the second half tests an empty
    // candidate list and not the error once more. `left` runs on, hence 2 below.
    http.fault = {};
    session.pld->players.resize(1); // only the user
    offer->offer([this] { ++left; });
    advance(0.2s);
    EXPECT_EQ(left, 2);
    EXPECT_FALSE(offer->inviteToFriends()->isVisible());
}

// Leaving from the final standings: the roster shows them, and a verdict of the match may have
// brought it to the front.
struct LeavingTheStandings : MatchTest {
    // As a member of the derived fixture this is destroyed before the base destructor runs, so the
    // base's own clearScenes() would come too late for a scene that uses it.
    CardArtLibrary art;
    PlayerListLoader* loader = nullptr;
    QPointer<VazaRezuScript> screen;
    QPointer<FriendCandidates> offer;

    // The match scene goes before the art library that its table drew from.
    ~LeavingTheStandings() override { engine.clearScenes(); }

    LeavingTheStandings()
    {
        // Must exist before the scene is built, since the screen's services take it by reference.
        // On the persistent scene it also outlasts the match scene.
        loader = &engine.persistentScene().add<PlayerListLoader>(session, games);
        engine.registerScene("VazaRezuPortrait", [this](Scene& scene) {
            screen = &scene.add<VazaRezuScript>(
                VazaRezuScript::Services {session, games, pictures, *loader, art, [](const QImage&) {}});
            offer = &scene.add<FriendCandidates>(session, friends);
            // Connects the screen to the question; without it the way out through gotoMain() would
            // have no candidates to offer.
            screen->setPeople({.friendCandidates = offer});
        });
        engine.registerScene("StartScreenPortrait", [](Scene&) {});
    }
};

TEST_F(LeavingTheStandings, TheFriendQuestionShowsAboveARosterBroughtToTheFront)
{
    Game settings = fridayGame(2);
    settings.card_style = -18;
    const Game game = createAndJoin(settings);
    // Bob is the one candidate. With nobody to ask, leaving would go ahead without the question.
    server.join(game.id, server.createUser("Bob"));
    engine.loadSceneNow("VazaRezuPortrait");
    // Long enough for the roster to have opened by itself, which it does half a second in.
    advance(0.6s);
    ASSERT_TRUE(session.pld);
    screen->playerListPanel()->show();
    screen->playerListPanel()->raise(3); // as the last verdict's popup left it

    screen->gameOver()->gotoMain();
    advance(0.2s);
    ASSERT_TRUE(offer->inviteToFriends()->isVisible());
    EXPECT_TRUE(screen->playerListPanel()->isVisible());
    // Both panels are visible, so only the stacking order tells whether the question can be seen.
    EXPECT_GT(offer->inviteToFriends()->stackOrder(), screen->playerListPanel()->stackOrder())
        << "the question lay hidden under the standings";
}

struct TextMessages : ::testing::Test {
    Engine engine {3};
    Session session;
    RecordingUrlOpener opener;
    QPointer<SmsInvites> sms;

    TextMessages()
    {
        session.game = Game {.id = 512, .name = "Friday & co", .include_creator = true};
        session.pd = PlayerData {.id = 4, .card_back_url = "https://backs.test/b/9"};
        engine.registerScene("Match", [this](Scene& scene) {
            sms = &scene.add<SmsInvites>(session, opener, QStringLiteral("https://vellomar.test/"));
        });
        engine.loadSceneNow("Match");
    }
    ~TextMessages() override { engine.clearScenes(); }

    // Counts the popups among the active scene's components; the cast gives null for every other
    // type.
    [[nodiscard]] int popups() const
    {
        const auto& all = engine.activeScene()->components();
        return static_cast<int>(std::count_if(all.begin(), all.end(),
            [](const std::unique_ptr<Component>& c) { return qobject_cast<PopupBox*>(c.get()) != nullptr; }));
    }
};

TEST_F(TextMessages, TheGameInvitationOpensTheComposerWithTheWholeTextEncoded)
{
    sms->sendGameInvite();
    ASSERT_EQ(opener.opened.size(), 1U);
    const QString address = opener.opened[0];
    ASSERT_TRUE(address.startsWith("sms:?body="));
    // The prefix "sms:?body=" is ten characters long, so mid(10) is the encoded text alone.
    EXPECT_EQ(QUrl::fromPercentEncoding(address.mid(10).toLatin1()).toStdString(),
        "Join me in a game of VELLOMAR named:  Friday & co https://vellomar.test/?game=512");
    // A bare ampersand would start a new field of the address; the one in "Friday & co" has to
    // travel as %26.
    EXPECT_FALSE(address.contains('&')) << "the name cannot end the body early";
    EXPECT_EQ(popups(), 0);
}

TEST_F(TextMessages, WhereNoProgramTakesThemTheTextGoesToTheClipboardWithANotice)
{
    // The opener now refuses the address, and the plain link is expected on the clipboard, without
    // prefix or encoding.
    opener.takes = false;
    sms->sendCustomCardback();
    EXPECT_EQ(opener.clipboard.toStdString(), "https://backs.test/b/9");
    EXPECT_EQ(popups(), 1);
}

TEST_F(TextMessages, TheInviteButtonOffersTheCardBackOnlyWhenThereIsOne)
{
    sms->sendMessage();
    EXPECT_TRUE(sms->sendSMSPanel()->isVisible());
    EXPECT_TRUE(opener.opened.empty());
    // Closed so that the visibility checks below speak of the later calls.
    sms->sendSMSPanel()->close();

    // A player whose game has no card back of its own has nothing to choose.
    session.pd->card_back_url.clear();
    sms->sendMessage();
    EXPECT_FALSE(sms->sendSMSPanel()->isVisible());
    ASSERT_EQ(opener.opened.size(), 1U) << "straight to the game invitation";
    EXPECT_TRUE(opener.opened[0].contains(QStringLiteral("VELLOMAR")));
    // Emptied so that a count of 1 again means exactly one new message.
    opener.opened.clear();

    // A joiner of a game whose creator only watches has no watcher link of its own.
    session.pd->card_back_url = "https://backs.test/b/9";
    // The player's own link is set again, yet it must not be used: in such a game only the
    // watcher's link counts.
    session.game->include_creator = false;
    sms->sendMessage();
    EXPECT_FALSE(sms->sendSMSPanel()->isVisible());
    EXPECT_EQ(opener.opened.size(), 1U) << "straight to the game invitation";
    sms->sendCustomCardback();
    EXPECT_EQ(opener.opened.size(), 1U) << "no link, nothing sent";

    sms->setWatcherCardBackURL(QStringLiteral("https://backs.test/w/2"));
    sms->sendCustomCardback();
    // The second message carries the watcher's link, not the player's, and the link ends the
    // address.
    ASSERT_EQ(opener.opened.size(), 2U);
    EXPECT_TRUE(opener.opened[1].endsWith(QUrl::toPercentEncoding("https://backs.test/w/2")));
}

} // namespace
} // namespace vellomar::testing
