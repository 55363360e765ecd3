// The chat panel and its recipient list, against the real server.

#include "MatchFixture.h"
#include "com/ChatCom.h"
#include "match/PlayerList/Messages.h"

namespace vellomar::testing {
namespace {

struct Chat : MatchTest {
    ChatCom chat {frame, kAddress};
    QPointer<Messages> messages;
    Game game;
    PlayerData bob;

    Chat()
    {
        Game settings = fridayGame(4);
        settings.team = true;
        settings.team_count = 2;
        settings.card_style = -18;
        settings.game_speed = 4;
        game = createAndJoin(settings);
        bob = server.join(game.id, server.createUser("Bob"));
        engine.registerScene("Match", [this](Scene& scene) { messages = &scene.add<Messages>(session, chat); });
        engine.loadSceneNow("Match");
    }

    /// The lines that reach Bob, as his next roster poll brings them.
    std::vector<ChatMessageIn> bobReads()
    {
        return server
            .getAs<PlayerListData>(
                "/game/" + std::to_string(game.id) + "/players/" + std::to_string(bob.id) + "/?watcher=false&last_id=0")
            .chat;
    }

    void type(const QString& line) { messages->textToSend()->setText(line); }
};

TEST_F(Chat, ALineToAllReachesTheServerFilteredWhileThePanelEchoesItAsTyped)
{
    messages->open();
    EXPECT_EQ(messages->header()->text().toStdString(), "Messages");
    ASSERT_TRUE(messages->player());
    EXPECT_EQ(messages->player()->id, kAllPlayers) << "everybody, until the user chooses";

    type("well damn, <b>Bob</b>");
    http.hold = true;
    messages->sendMessage();
    EXPECT_FALSE(messages->sendButton()->isVisible()) << "one send at a time";
    http.release();
    advance(0.1s);
    EXPECT_TRUE(messages->sendButton()->isVisible());

    const auto read = bobReads();
    ASSERT_EQ(read.size(), 1U);
    EXPECT_EQ(read[0].message, "well ****, <b>Bob</b>");
    ASSERT_EQ(messages->log()->lines().size(), 1U);
    const ChatLog::Line& echo = messages->log()->lines()[0];
    EXPECT_TRUE(echo.outgoing);
    EXPECT_EQ(echo.name.toStdString(), "All");
    EXPECT_EQ(echo.text.toStdString(), "well damn, <b>Bob</b>");
    EXPECT_TRUE(messages->textToSend()->text().isEmpty());
}

TEST_F(Chat, ALineToATeamCarriesTheTeamAndIsHeadedWithIt)
{
    messages->selectTeam(2);
    type("we win");
    messages->sendMessage();
    advance(0.1s);
    ASSERT_EQ(messages->log()->lines().size(), 1U);
    EXPECT_EQ(messages->log()->lines()[0].name.toStdString(), "Team 2");
    // Bob sits in no team yet, so the team line does not reach him.
    EXPECT_TRUE(bobReads().empty());
}

TEST_F(Chat, NothingIsSentWithoutALineARecipientOrAPlayerOfOnesOwn)
{
    struct Case {
        const char* what;
        QString line;
        bool recipient;
        bool player;
    };
    const Case cases[] = {
        {"empty line", "", true, true},
        {"only spaces", "   ", true, true},
        {"no recipient and no team", "hello", false, true},
        {"a watcher has no player", "hello", true, false},
    };
    const auto sentBefore = http.sentTo("/chat/");
    for (const Case& c : cases) {
        messages->clearRecipient();
        if (c.recipient)
            messages->selectPlayer(bob);
        if (!c.player)
            session.pd.reset();
        type(c.line);
        messages->sendMessage();
        if (c.recipient) // a quick send names its player
            messages->sendMessageToPlayer(bob);
        advance(0.1s);
        EXPECT_EQ(http.sentTo("/chat/"), sentBefore) << c.what;
        EXPECT_TRUE(messages->sendButton()->isVisible()) << c.what;
    }
}

TEST_F(Chat, AFailedSendKeepsTheLineAndAQuickSendLeavesTheButtonAlone)
{
    http.fault = [](const std::string& target) -> std::optional<HttpReply> {
        if (target.find("/chat/") != std::string::npos)
            return HttpReply {.status = 500, .body = "no"};
        return std::nullopt;
    };
    messages->selectPlayer(bob);
    type("hello Bob");
    messages->sendMessage();
    advance(0.1s);
    EXPECT_TRUE(messages->sendButton()->isVisible());
    EXPECT_EQ(messages->textToSend()->text().toStdString(), "hello Bob");
    EXPECT_TRUE(messages->log()->lines().empty());

    http.fault = {};
    // A quick send while a send of the button waits does not bring the button back early.
    http.hold = true;
    messages->sendMessage();
    messages->sendMessageToPlayer(bob);
    EXPECT_FALSE(messages->sendButton()->isVisible());
    http.release();
    http.release();
    advance(0.1s);
    EXPECT_TRUE(messages->sendButton()->isVisible());
    EXPECT_EQ(messages->log()->lines().size(), 2U);
    EXPECT_EQ(messages->log()->lines()[1].name.toStdString(), "Bob");
}

TEST_F(Chat, ReceivedLinesKeepTheirOrderAndTheirTextAsWritten)
{
    messages->incomingMessages({
        {.id = 4, .player = bob, .message = "<img src=\"http://example.invalid/x.png\">"},
        {.id = 5, .player = PlayerData {.name = "<font color=red>Eve</font>"}, .message = "hi"},
    });
    const auto& lines = messages->log()->lines();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_FALSE(lines[0].outgoing);
    EXPECT_EQ(lines[0].name.toStdString(), "Bob");
    EXPECT_EQ(lines[0].text.toStdString(), "<img src=\"http://example.invalid/x.png\">");
    EXPECT_EQ(lines[1].name.toStdString(), "<font color=red>Eve</font>");
}

TEST_F(Chat, OpeningNamesTheChosenPlayerAndEndsATeamChoice)
{
    messages->selectPlayer(bob);
    messages->open();
    EXPECT_EQ(messages->header()->text().toStdString(), "Message for Bob");
    messages->selectTeam(1);
    messages->panel()->close();
    messages->open();
    EXPECT_FALSE(messages->teamSelected());
    EXPECT_EQ(messages->header()->text().toStdString(), "Messages");
    EXPECT_EQ(messages->player()->id, kAllPlayers);
}

// The caption of the recipient list is what the player reads before sending: it names whoever
// the next line goes to, whether chosen in the roster, taken by default or picked in the list.
TEST_F(Chat, TheCaptionAlwaysNamesTheRecipientOfTheNextLine)
{
    session.pld = server.getAs<PlayerListData>("/game/" + std::to_string(game.id) + "/players/"
        + std::to_string(session.pd->id) + "/?watcher=false&last_id=0");
    PlayerTeamDropdown& list = *messages->ptd();
    auto caption = [&] { return list.selPlayerHeader()->text().toStdString(); };

    // A roster tap chose Bob; the list's first opening takes "All" by default only for a chat
    // that has nobody yet.
    messages->selectPlayer(bob);
    messages->open();
    list.toggle();
    ASSERT_EQ(messages->player()->id, bob.id);
    EXPECT_EQ(caption(), "Bob");

    // "All" picked in the list is taken like any other choice.
    ASSERT_EQ(list.recipients()->lines().front().name.toStdString(), "All");
    list.tap(0);
    EXPECT_EQ(messages->player()->id, kAllPlayers);
    EXPECT_EQ(caption(), "All");

    list.teamClicked(2);
    EXPECT_EQ(caption(), "Team 2");
    messages->panel()->close();
    messages->open(); // a team choice ends with the panel
    EXPECT_EQ(messages->player()->id, kAllPlayers);
    EXPECT_EQ(caption(), "All");

    // A computer player's row leaves no recipient; the next opening writes to everybody again.
    messages->panel()->close();
    messages->clearRecipient();
    messages->open();
    EXPECT_EQ(messages->player()->id, kAllPlayers);
    EXPECT_EQ(caption(), "All");
}

TEST(Recipients, AllComesFirstThenEachTeamWithItsHumanPlayersByName)
{
    const Game game {.player_count = 6, .team = true, .team_count = 3};
    const std::vector<PlayerData> roster {
        {.id = 1, .name = "Zed", .team = 2},
        {.id = 2, .name = "Me", .team = 1},
        {.id = 3, .name = "Computer 1", .team = 1, .ai_player = true},
        {.id = 4, .name = "Amy", .team = 3},
        {.id = 5, .name = "Bea", .team = 2},
    };
    std::vector<PlayerData> list = recipientList(roster);
    const auto lines = arrangeRecipients(list, game, 2);
    std::vector<std::string> names;
    for (const RecipientLine& line : lines)
        names.push_back(line.name.toStdString());
    EXPECT_EQ(names, (std::vector<std::string> {"All", "Team 2", "Bea", "Zed", "Team 3", "Amy"}))
        << "the own player and computers bring no row and no header";
    EXPECT_EQ(lines[1].color, QColor(165, 255, 165));
    EXPECT_EQ(lines[0].color, QColor(255, 255, 255));

    // Alone with computer players there is nobody to write to but "All".
    std::vector<PlayerData> alone = recipientList({roster[1], roster[2]});
    const auto aloneLines = arrangeRecipients(alone, game, 2);
    ASSERT_EQ(aloneLines.size(), 1U);
    EXPECT_EQ(aloneLines[0].name.toStdString(), "All");
    // A watcher writes to nobody.
    std::vector<PlayerData> watched = recipientList(roster);
    EXPECT_TRUE(arrangeRecipients(watched, game, std::nullopt).empty());
    // A team number the game does not have still shows, in white.
    std::vector<PlayerData> odd = recipientList({roster[1], {.id = 9, .name = "Odd", .team = 9}});
    const auto oddLines = arrangeRecipients(odd, game, 2);
    EXPECT_EQ(oddLines.back().name.toStdString(), "Odd");
    EXPECT_EQ(oddLines.back().color, QColor(255, 255, 255));
}

TEST_F(Chat, TheRecipientListChoosesAPlayerOrATeamForThePanel)
{
    session.pld = server.getAs<PlayerListData>("/game/" + std::to_string(game.id) + "/players/"
        + std::to_string(session.pd->id) + "/?watcher=false&last_id=0");
    session.game->team = true;
    PlayerTeamDropdown& list = *messages->ptd();
    list.toggle();
    ASSERT_TRUE(list.panel()->isVisible());
    std::vector<std::string> names;
    for (const RecipientLine& line : list.recipients()->lines())
        names.push_back(line.name.toStdString());
    EXPECT_EQ(names, (std::vector<std::string> {"All", "Team 0", "Bob"})) << "Bob has not chosen a team yet";
    list.tap(2);
    EXPECT_FALSE(list.panel()->isVisible());
    EXPECT_EQ(messages->player()->name, "Bob");
    EXPECT_EQ(list.selPlayerHeader()->text().toStdString(), "Bob");
    list.teamClicked(2);
    EXPECT_TRUE(messages->teamSelected());
    EXPECT_EQ(messages->selectedTeam(), 2);
    EXPECT_EQ(list.selPlayerHeader()->text().toStdString(), "Team 2");
}

} // namespace
} // namespace vellomar::testing
