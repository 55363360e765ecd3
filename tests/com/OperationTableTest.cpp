// Every operation's request (method, address, headers and body, as the game server reads them) and
// the warning it writes when an attempt is slow.

#include "ComFixture.h"

#include <map>

namespace vellomar::testing {
namespace {

using Headers = std::vector<std::pair<std::string, std::string>>;
const Headers kJson {{"Content-Type", "application/json"}};
const Headers kAccept {{"Accept", "application/json"}};
const Headers kJsonAndAccept {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
const std::string kNoBody = "(none)";

struct Row {
    const char* operation;
    std::function<Task(ComTest&)> start;
    std::string method;
    std::string address; ///< after the server's base address, or whole when it starts with a scheme
    Headers headers;
    std::string body = kNoBody;
};

struct OperationTable : ComTest {
    Game game;
    UserData user;
    Picture picture {.game = "12", .description = "cap", .picture = {1, 2, 3}};
    CreateUser registration {
        .login_name = "Ann", .active = true, .device_type = PhoneType::ANDROID, .device_id = "tok"};

    OperationTable()
    {
        game.id = 12;
        game.name = "Friday";
        game.x = -0.25F;
        game.y = 51.5F;
        user.id = 5;
        user.login_name = "Ann";
        user.friend_code = "ANNCODE";
        user.password = "pw";
        session.user = user;
        session.game = game;
        session.pd = PlayerData {.id = 9};
    }

    std::vector<Row> rows()
    {
        const Game g = game;
        const std::string gameJson = toJson(g);
        return {
            // Game set-up
            {"createGame", [](ComTest& t) { return self(t).games.createGame(self(t).game, {}, &t.warning); }, "POST",
                "/game/create/", kJson, gameJson},
            {"createGameWithPictures",
                [](ComTest& t) {
                    return t.games.createGameWithPictures({self(t).game, {self(t).picture}}, {}, &t.warning);
                },
                "POST", "/game/create/watcher/", kJson, toJson(GameAndPictures {g, {picture}})},
            {"joinGame", [](ComTest& t) { return t.games.joinGame(12, {}, &t.warning); }, "POST", "/game/12/join/",
                kJson, R"({"game":0,"player":0,"player_name":"Ann","longitude":0,"latitude":0,"user_id":5})"},
            {"fillWithAI", [](ComTest& t) { return t.games.fillWithAI(self(t).game, 5, {}, &t.warning); }, "GET",
                "/game/12/fill/?difficulty=5", kAccept},
            {"createGameGrid", [](ComTest& t) { return t.games.createGameGrid(self(t).game, {}, &t.warning); }, "POST",
                "/game/12/grid/create/", kJson},
            {"startGame", [](ComTest& t) { return t.games.startGame(self(t).game, {}, &t.warning); }, "POST",
                "/game/12/start/", kJson},
            {"restartCopy", [](ComTest& t) { return t.games.restartCopy(self(t).game, {}, &t.warning); }, "POST",
                "/game/12/copy/", kJsonAndAccept},
            {"restartDiff", [](ComTest& t) { return t.games.restartDiff(self(t).game, {}, &t.warning); }, "POST",
                "/game/12/restartDiff/", kJsonAndAccept},
            {"updateGame", [](ComTest& t) { return t.games.updateGame(self(t).game, {}, &t.warning); }, "POST",
                "/game/12/update/", kJson, gameJson},
            {"deleteGame", [](ComTest& t) { return t.games.deleteGame(self(t).game, {}, &t.warning); }, "DELETE",
                "/game/12", kJson},
            {"pauseUnpauseGame paused",
                [](ComTest& t) { return t.games.pauseUnpauseGame(12, 9, true, {}, &t.warning); }, "POST",
                "/game/12/player/9/close/", kJson},
            {"pauseUnpauseGame open", [](ComTest& t) { return t.games.pauseUnpauseGame(12, 9, false, {}, &t.warning); },
                "POST", "/game/12/player/9/open/", kJson},
            {"leaveGame", [](ComTest& t) { return t.games.leaveGame(12, 9, {}, &t.warning); }, "POST",
                "/game/12/remove/9/", kJson,
                R"({"game":0,"player":0,"player_name":"Ann","longitude":0,"latitude":0,"user_id":5})"},
            {"joinTeam", [](ComTest& t) { return t.games.joinTeam(self(t).game, 9, 2, {}, {}, &t.warning); }, "POST",
                "/game/12/player/9/team/", kJson, R"({"team":2})"},
            {"checkForGameInvites", [](ComTest& t) { return t.games.checkForGameInvites(5, {}, &t.warning); }, "GET",
                "/user/5/inbox/", kJson},
            {"declineInvite", [](ComTest& t) { return t.games.declineInvite(33, {}, &t.warning); }, "POST",
                "/invite/33/decline/", kJson},
            {"responseToTxtInvite accepted", [](ComTest& t) { return t.games.responseToTxtInvite(true, &t.warning); },
                "POST", "/invite/text/", kJson, R"({"accept": true})"},
            {"responseToTxtInvite declined", [](ComTest& t) { return t.games.responseToTxtInvite(false, &t.warning); },
                "POST", "/invite/text/", kJson, R"({"accept": false})"},
            {"leaveReview", [](ComTest& t) { return t.games.leaveReview(5, "say \"hi\"\\\nok", {}, &t.warning); },
                "POST", "/feedback/submit/", kJson, R"({"user":5, "message":"say 'hi'\\\nok"})"},
            {"changeReviewVal", [](ComTest& t) { return t.games.changeReviewVal(5, {}, &t.warning); }, "POST",
                "/game/5/review/", kJson},
            // A match under way
            {"getGame", [](ComTest& t) { return t.games.getGame(self(t).game, Callback {}, &t.warning); }, "GET",
                "/game/12/", kAccept},
            {"getGameGrid", [](ComTest& t) { return t.games.getGameGrid(self(t).game, Callback {}, &t.warning); },
                "GET", "/game/12/grid/", kAccept},
            {"getTurn watcher", [](ComTest& t) { return t.games.getTurn(self(t).game, 3, 7, {}, &t.warning); }, "GET",
                "/game/12/player/7/turn/?watcher=True", kAccept},
            {"getTurn player", [](ComTest& t) { return t.games.getTurn(self(t).game, 3, 0, {}, &t.warning); }, "GET",
                "/game/12/player/3/turn/?watcher=False", kAccept},
            {"canIGoYet", [](ComTest& t) { return t.games.canIGoYet(self(t).game, 4, {}, &t.warning); }, "GET",
                "/game/12/4/", kAccept},
            {"flipCard", [](ComTest& t) { return t.games.flipCard(self(t).game, 4, 1, 2, 3, {}, &t.warning); }, "POST",
                "/game/12/player/9/turn/4/", kJson, R"({"col":2, "row":3, "selection": 1})"},
            {"waitForCardToTurn skipping",
                [](ComTest& t) { return t.games.waitForCardToTurn(self(t).game, 4, 2, true, {}, {}, &t.warning); },
                "GET", "/game/12/turn/4/2/1/", kAccept},
            {"waitForCardToTurn",
                [](ComTest& t) { return t.games.waitForCardToTurn(self(t).game, 4, 1, false, {}, {}, &t.warning); },
                "GET", "/game/12/turn/4/1/0/", kAccept},
            {"getPictures player", [](ComTest& t) { return t.games.getPictures(self(t).game, false, {}, &t.warning); },
                "GET", "/game/12/picture/9/", kAccept},
            {"getPictures watcher", [](ComTest& t) { return t.games.getPictures(self(t).game, true, {}, &t.warning); },
                "GET", "/game/12/picture/0/", kAccept},
            {"guessPicture",
                [](ComTest& t) {
                    return t.games.guessPicture(
                        9, 4, {.picture_id = 44, .description = "a cat", .card_value = 6}, {}, &t.warning);
                },
                "POST", "/game/player/9/turn/4/description/", kJson,
                R"({"picture_id":44,"description":"a cat","card_value":6})"},
            {"waitForGuess", [](ComTest& t) { return t.games.waitForGuess(self(t).game, 4, {}, {}, &t.warning); },
                "GET", "/game/12/turn/4/description/", kAccept},
            {"reportXXX", [](ComTest& t) { return t.games.reportXXX(5, 44, {}, &t.warning); }, "POST",
                "/picture/44/report/", kJson, R"({"user_id": 5})"},
            {"getWinner", [](ComTest& t) { return t.games.getWinner(self(t).game, {}, &t.warning); }, "GET",
                "/game/12/winner/", kAccept},
            {"waitForStart", [](ComTest& t) { return t.games.waitForStart(self(t).game, {}, &t.warning); }, "GET",
                "/game/12/wait/", kAccept},
            {"waitForReady", [](ComTest& t) { return t.games.waitForReady(self(t).game, {}, &t.warning); }, "GET",
                "/game/12/ready/", kAccept},
            {"playerReady", [](ComTest& t) { return t.games.playerReady(9, {}, &t.warning); }, "POST",
                "/player/9/ready/", kJson},
            {"getPlayers player",
                [](ComTest& t) { return t.games.getPlayers(9, -1, 20, self(t).game, {}, &t.warning); }, "GET",
                "/game/12/players/9/?watcher=false&last_id=20", kAccept},
            {"getPlayers watcher", [](ComTest& t) { return t.games.getPlayers(9, 3, 20, self(t).game, {}, nullptr); },
                "GET", "/game/12/players/3/?watcher=true&last_id=20", kAccept},
            {"watch", [](ComTest& t) { return t.games.watch(self(t).game, 5, {}, &t.warning); }, "POST",
                "/game/12/watch/5/", kJson, R"({"latitude":51.5, "longitude":-0.25})"},
            // Chat
            {"postChat",
                [](ComTest& t) {
                    return t.chat.postChat(
                        self(t).game, {.player_id = 9, .recipient = -1, .message = "hi"}, {}, &t.warning);
                },
                "POST", "/game/12/chat/", kJson, R"({"player_id":9,"recipient":-1,"message":"hi"})"},
            {"postTeamChat",
                [](ComTest& t) {
                    return t.chat.postTeamChat(
                        self(t).game, {.player_id = 9, .team_id = 2, .message = "go"}, {}, &t.warning);
                },
                "POST", "/game/12/teamchat/", kJson, R"({"player_id":9,"team_id":2,"message":"go"})"},
            // Pictures and card styles
            {"addPictures2", [](ComTest& t) { return t.pictures.addPictures2({self(t).picture}, {}, &t.warning); },
                "POST", "/game/pictures/", kJson,
                R"({"game":12,"player_id":9,"pictures":[{"game":"12","description":"cap","picture":[1,2,3]}]})"},
            {"getPicture",
                [](ComTest& t) {
                    return t.pictures.getPicture(
                        PictureLink(StyleLink {4, "https://cdn.test/p/4.jpg"}), {}, &t.warning);
                },
                "GET", "https://cdn.test/p/4.jpg", {{"Accept", "image/*"}}},
            {"getSponsorCardStyles", [](ComTest& t) { return t.pictures.getSponsorCardStyles(5, {}, &t.warning); },
                "GET", "/style/5/all/", kAccept},
            {"addPicture", [](ComTest& t) { return t.pictures.addPicture(self(t).picture, {}, &t.warning); }, "POST",
                "/game/picture/", kJson, toJson(picture)},
            {"addCardStyle",
                [](ComTest& t) { return t.pictures.addCardStyle({.name = "mine", .picture = {7}}, {}, &t.warning); },
                "POST", "/style/save/", kJson, R"({"name":"mine","picture":[7]})"},
            {"getCardStyle", [](ComTest& t) { return t.pictures.getCardStyle(-18, {}, &t.warning); }, "GET",
                "/style/-18/", kAccept},
            // Accounts, version and shop
            {"getUser", [](ComTest& t) { return t.players.getUser(5, {}, &t.warning); }, "GET", "/user/5/", kAccept},
            {"updateUser", [](ComTest& t) { return t.players.updateUser(self(t).user, {}, &t.warning); }, "POST",
                "/user/5/update/", kJson, toJson(user)},
            {"createAccount",
                [](ComTest& t) { return t.players.createAccount(5, "a@b.c", "pw", Callback {}, &t.warning); }, "POST",
                "/user/upgrade/", kJson, R"({"user":5,"email":"a@b.c","password":"pw"})"},
            {"addDeviceToUser", [](ComTest& t) { return t.players.addDeviceToUser(self(t).user, {}, &t.warning); },
                "POST", "/user/5/device/", kJson, toJson(user)},
            {"trackScore", [](ComTest& t) { return t.players.trackScore(12, 30, {}, &t.warning); }, "POST",
                "/user/12/score/", kJson, R"({"score":30})"},
            {"getPlayer", [](ComTest& t) { return t.players.getPlayer(5, {}, &t.warning); }, "GET", "/player/5/",
                kAccept},
            {"backupUserLogin", [](ComTest& t) { return t.players.backupUserLogin(5, {}, &t.warning); }, "GET",
                "/user/5/email/", kAccept},
            {"easyLogin", [](ComTest& t) { return t.players.easyLogin(self(t).user, "s3", {}, &t.warning); }, "POST",
                "/user/5/login/", kJson, R"({"session":"s3"})"},
            {"login", [](ComTest& t) { return t.sponsor.login("a@b.c", "pw", Callback {}, &t.warning); }, "POST",
                "/login/", kJson, R"({"email":"a@b.c","password":"pw"})"},
            {"resetPass",
                [](ComTest& t) { return t.sponsor.resetPass(5, "a@b.c", "old", "new", Callback {}, &t.warning); },
                "POST", "/user/5/password/", kJson, R"({"email":"a@b.c","password":"new","old_password":"old"})"},
            {"forgotPassword", [](ComTest& t) { return t.sponsor.forgotPassword("a\"b@c", {}, &t.warning); }, "POST",
                "/user/password/reset/", kJson, R"({"email":"a\"b@c"})"},
            {"getVersion", [](ComTest& t) { return t.version.getVersion({}, &t.warning); }, "GET", "/version/",
                kAccept},
            {"buyShopItem",
                [](ComTest& t) {
                    return t.shop.buyShopItem(5, {.session = "s3", .cost = 100, .purchase_num = 2}, {}, &t.warning);
                },
                "POST", "/user/5/micro/", kJson, R"({"session":"s3","cost":100,"purchase_num":2})"},
            // Push registration
            {"createUser", [](ComTest& t) { return t.notif.createUser(self(t).registration, {}, &t.warning); }, "POST",
                "/user/create/", kJson,
                R"({"login_name":"Ann","password":"","email":"","tier":0,"active":true,"join_date":"","device_type":2,"device_id":"tok","sponsor_username":"","sponsor_password":""})"},
            {"updateUser (push)",
                [](ComTest& t) { return t.notif.updateUser(5, self(t).registration, {}, &t.warning); }, "POST",
                "/user/5/update/", kJson, toJson(registration)},
            {"getUser (push)", [](ComTest& t) { return t.notif.getUser(57, {}, &t.warning); }, "GET", "/user/57",
                kJson},
            // Friends
            {"getFriends", [](ComTest& t) { return t.friends.getFriends(5, {}, &t.warning); }, "GET", "/friend/user/5/",
                kAccept},
            {"makeFriendRequest", [](ComTest& t) { return t.friends.makeFriendRequest(5, "BOB", {}, &t.warning); },
                "POST", "/friend/request/", kJson, R"({"sender":5,"friend_code":"BOB"})"},
            {"makeFriendRequestOther",
                [](ComTest& t) { return t.friends.makeFriendRequestOther("BOB", {}, &t.warning); }, "POST",
                "/friend/request/other/", kJson, R"({"my_code":"ANNCODE","their_code":"BOB"})"},
            {"makeFriendRequestMultiple",
                [](ComTest& t) {
                    return t.friends.makeFriendRequestMultiple(5, {7, 8}, {}, &t.warning);
                },
                "POST", "/friend/request/multiple/", kJson, R"({"sender_id":5,"id_list":[7,8]})"},
            {"getFriendRequests", [](ComTest& t) { return t.friends.getFriendRequests(5, {}, &t.warning); }, "GET",
                "/friend/user/5/request/", kAccept},
            {"processFriendRequest accept",
                [](ComTest& t) { return t.friends.processFriendRequest(3, true, {}, &t.warning); }, "POST",
                "/friend/3/process/", kJson, R"({"accept":true})"},
            {"processFriendRequest refuse",
                [](ComTest& t) { return t.friends.processFriendRequest(3, false, {}, &t.warning); }, "POST",
                "/friend/3/process/", kJson, R"({"accept":false})"},
            {"inviteToGame",
                [](ComTest& t) {
                    return t.friends.inviteToGame(
                        {.id = 0, .game = self(t).game, .sender = 5, .recipient = 8}, {}, &t.warning);
                },
                "POST", "/user/invite/", kJson, R"({"game":12, "sender":5, "recipient":8})"},
            {"unfriend", [](ComTest& t) { return t.friends.unfriend(8, {}, &t.warning); }, "POST", "/friend/unfriend/",
                kJson, R"({"user":5,"enemy":8})"},
        };
    }

    static OperationTable& self(ComTest& t) { return static_cast<OperationTable&>(t); }
};

TEST_F(OperationTable, EveryOperationSendsItsRequest)
{
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.operation);
        http.clear();
        screen->run(row.start(*this));
        ASSERT_EQ(http.count(), 1U);
        const HttpRequest& sent = http.last();
        EXPECT_EQ(sent.method, row.method);
        EXPECT_EQ(sent.url, row.address.starts_with("https:") ? row.address : kServer + row.address);
        EXPECT_EQ(sent.headers, row.headers);
        EXPECT_EQ(sent.hasBody ? sent.body : kNoBody, row.body);
        screen->stopAllTasks();
    }
}

/// The text each operation writes to the log when an attempt's budget runs out; null for none.
/// The push-registration operations have no budget at all: they never show the dialog either.
struct Warns {
    const char* text;
    bool showsDialog = true;
};
const std::map<std::string, Warns> kWarnings {
    {"createGame", {"CreateGame"}},
    {"createGameWithPictures", {"CreateGameWithPictures"}},
    {"joinGame", {"JoinGame"}},
    {"fillWithAI", {"FillWithAI"}},
    {"createGameGrid", {"CreateGameGrid"}},
    {"startGame", {"StartGame"}},
    {"restartCopy", {"restartCopy"}},
    {"restartDiff", {"RestartDiff"}},
    {"updateGame", {"UpdateGame"}},
    {"deleteGame", {"DeleteGame"}},
    {"pauseUnpauseGame paused", {"PauseUnpauseGame"}},
    {"pauseUnpauseGame open", {"PauseUnpauseGame"}},
    {"leaveGame", {"LeaveGame"}},
    {"joinTeam", {"JoinTeam"}},
    {"checkForGameInvites", {"Watch"}},
    {"declineInvite", {"LeaveGame"}},
    {"responseToTxtInvite accepted", {"LeaveGame"}},
    {"responseToTxtInvite declined", {"LeaveGame"}},
    {"leaveReview", {"leaveReview"}},
    {"changeReviewVal", {"changeReviewVal"}},
    {"getGame", {"GetGame"}},
    {"getGameGrid", {"GetGameGrid"}},
    {"getTurn watcher", {"GetTurn"}},
    {"getTurn player", {"GetTurn"}},
    {"canIGoYet", {"CanIGoYet"}},
    {"flipCard", {"FlipCard"}},
    {"waitForCardToTurn skipping", {"WaitForCardToTurn"}},
    {"waitForCardToTurn", {"WaitForCardToTurn"}},
    {"getPictures player", {"GetPictures"}},
    {"getPictures watcher", {"GetPictures"}},
    {"guessPicture", {"GuessPicture"}},
    {"waitForGuess", {"WaitForGuess"}},
    {"reportXXX", {nullptr}},
    {"getWinner", {"GetWinner"}},
    {"waitForStart", {"WaitForStart"}},
    {"waitForReady", {"WaitForReady"}},
    {"playerReady", {"PlayerReady"}},
    {"getPlayers player", {"GetPlayers"}},
    {"getPlayers watcher", {"GetPlayers", false}}, // run without a dialog
    {"watch", {"Watch"}},
    {"postChat", {"CreateGame"}},
    {"postTeamChat", {"CreateGame"}},
    {"addPictures2", {"DeleteGame"}},
    {"getPicture", {"DeleteGame"}},
    {"getSponsorCardStyles", {"DeleteGame"}},
    {"addPicture", {"DeleteGame"}},
    {"addCardStyle", {"DeleteGame"}},
    {"getCardStyle", {"DeleteGame"}},
    {"getUser", {"CreateGame"}},
    {"updateUser", {"CreateGame"}},
    {"createAccount", {"CreateGame"}},
    {"addDeviceToUser", {"CreateGame"}},
    {"trackScore", {"CreateGame"}},
    {"getPlayer", {"CreateGame"}},
    {"backupUserLogin", {"CreateGame"}},
    {"easyLogin", {"CreateGame"}},
    {"login", {"DeleteGame"}},
    {"resetPass", {"resetPass"}},
    {"forgotPassword", {"DeleteGame"}},
    {"getVersion", {"PauseUnpauseGame"}},
    {"buyShopItem", {"CreateGame"}},
    {"createUser", {nullptr, false}},
    {"updateUser (push)", {nullptr, false}},
    {"getUser (push)", {nullptr, false}},
    {"getFriends", {nullptr}},
    {"makeFriendRequest", {nullptr}},
    {"makeFriendRequestOther", {nullptr}},
    {"makeFriendRequestMultiple", {nullptr}},
    {"getFriendRequests", {nullptr}},
    {"processFriendRequest accept", {nullptr}},
    {"processFriendRequest refuse", {nullptr}},
    {"inviteToGame", {nullptr}},
    {"unfriend", {nullptr}},
};

TEST_F(OperationTable, EveryOperationWarnsWithItsOwnText)
{
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.operation);
        const auto expected = kWarnings.find(row.operation);
        ASSERT_NE(expected, kWarnings.end()) << "no warning text listed";
        http.clear();
        log.clear();
        warning.close();
        screen->run(row.start(*this));
        advance(10.2s);
        QStringList warned;
        for (const QString& line : log.lines())
            if (line.contains(QLatin1String("ConnectionWarning")))
                warned << line;
        if (expected->second.text)
            EXPECT_EQ(warned, QStringList {QString::fromLatin1(expected->second.text) + " ConnectionWarning"});
        else
            EXPECT_TRUE(warned.isEmpty()) << warned.join('\n').toStdString();
        EXPECT_EQ(warning.isVisible(), expected->second.showsDialog);
        screen->stopAllTasks();
    }
}

TEST_F(OperationTable, BodiesWrittenByHandAreValidJson)
{
    for (const Row& row : rows()) {
        if (row.body == kNoBody)
            continue;
        SCOPED_TRACE(row.operation);
        rapidjson::Document document;
        document.Parse(row.body.data(), row.body.size());
        EXPECT_FALSE(document.HasParseError());
    }
}

TEST_F(OperationTable, ReviewTextIsEscapedAsJson)
{
    screen->run(games.leaveReview(5, "say \"hi\"\\\nok", {}, &warning));
    rapidjson::Document review;
    review.Parse(http.last().body.c_str());
    ASSERT_TRUE(review.IsObject());
    EXPECT_EQ(review["user"].GetInt(), 5);
    EXPECT_STREQ(review["message"].GetString(), "say 'hi'\\\nok");
}

} // namespace
} // namespace vellomar::testing
