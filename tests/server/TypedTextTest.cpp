// What a person types reaches the server in a request of its own: each text is taken up to its
// limit in characters, in any script, and refused one character beyond it.

#include "DataStructs/TextLimits.h"
#include "ServerFixture.h"

#include <functional>

namespace vellomar::server::test {
namespace {

struct Script {
    const char* name;
    std::string character; ///< one character in UTF-8
};

// The characters take one, two, three and four bytes. At a limit of 20, the emoji text has 80
// bytes and 40 UTF-16 units, so a limit counted in either of those would refuse a text that is
// allowed.
const Script kScripts[] = {
    {"Latin", "a"}, {"Cyrillic", "\xD0\xB6"}, // zhe
    {"CJK", "\xE5\xAD\x97"}, // a character of three bytes
    {"emoji", "\xF0\x9F\x83\x8F"}, // a playing-card joker, two UTF-16 units
};

// The count is in characters, not bytes: three of a two-byte character give six bytes.
std::string times(const std::string& character, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += character;
    return text;
}

/// A server with a user seated in a game, ready for each text's request.
struct Seated {
    // The members are initialised in the order they are declared, and each uses those before it:
    // the user needs the server, the game needs the user, and the seat needs both. Keep this
    // order.
    TestServer server;
    UserData ann = server.createUser("Ann");
    Game game = server.createGame(ann, [] {
        Game settings;
        settings.name = "Friday night";
        settings.card_count = 6;
        settings.player_count = 2;
        settings.include_creator = true;
        return settings;
    }());
    PlayerData seat = server.join(game.id, ann);
};

// One request that carries typed text. The send function builds it with everything but the text
// valid, so a refusal can be put down to the text's length.
struct TypedText {
    const char* field;
    std::size_t limit;
    std::function<Response(Seated&, const std::string&)> send;
};

const TypedText kTexts[] = {
    {"a new user's name", kTextLimits.loginName,
        [](Seated& s, const std::string& text) {
            CreateUser user;
            user.login_name = text;
            user.device_type = PhoneType::ANDROID;
            user.device_id = "token-of-a-new-phone";
            return s.server.post("/user/create/", toJson(user));
        }},
    {"a changed name", kTextLimits.loginName,
        [](Seated& s, const std::string& text) {
            CreateUser user;
            user.login_name = text;
            return s.server.post("/user/" + std::to_string(s.ann.id) + "/update/", toJson(user));
        }},
    {"a joiner's name", kTextLimits.loginName,
        [](Seated& s, const std::string& text) {
            // A user of its own has to join, because Ann is seated already and a seated user is
            // just given the same seat back. The game has two seats, so one is free.
            const UserData ben = s.server.createUser("Ben");
            JoinData join;
            join.player_name = text;
            join.user_id = ben.id;
            return s.server.post("/game/" + std::to_string(s.game.id) + "/join/", toJson(join));
        }},
    {"a new game's name", kTextLimits.gameName,
        [](Seated& s, const std::string& text) {
            Game settings = s.game;
            // The settings are copied from an existing game, and the id is cleared to ask for a
            // new one.
            settings.id = 0;
            settings.name = text;
            return s.server.post("/game/create/", toJson(settings));
        }},
    {"a changed game name", kTextLimits.gameName,
        [](Seated& s, const std::string& text) {
            Game settings = s.game;
            settings.name = text;
            return s.server.post("/game/" + std::to_string(s.game.id) + "/update/", toJson(settings));
        }},
    {"a chat line", kTextLimits.chatLine,
        [](Seated& s, const std::string& text) {
            // The recipient -1 addresses the line to everyone in the game.
            return s.server.post("/game/" + std::to_string(s.game.id) + "/chat/",
                toJson(ChatMessageOut {.player_id = s.seat.id, .recipient = -1, .message = text}));
        }},
    {"a caption", kTextLimits.caption,
        [](Seated& s, const std::string& text) {
            // The picture has to pass as a JPEG, since other data is also refused with 400 and
            // would hide the reason.
            const Pictures pictures {s.game.id, s.seat.id, {Picture {std::to_string(s.game.id), text, fakeJpeg(1)}}};
            return s.server.post("/game/pictures/", toJson(pictures));
        }},
    {"a password", kTextLimits.password,
        [](Seated& s, const std::string& text) {
            return s.server.post("/user/upgrade/", toJson(UpgradeData {s.ann.id, "ann@example.org", text}));
        }},
};

// Eight texts in four scripts make 32 pairs, and for each pair both the limit and one character
// more are tried.
TEST(TypedText, IsTakenUpToItsLimitInEveryScriptAndRefusedBeyond)
{
    for (const TypedText& typed : kTexts) {
        for (const Script& script : kScripts) {
            SCOPED_TRACE(std::string(typed.field) + " in " + script.name);
            {
                // The accepted and the refused text each get a new server, so a name, seat or
                // picture taken by the first request cannot affect the second. The inner block
                // ends the first server before the next one starts.
                Seated seated;
                const Response taken = typed.send(seated, times(script.character, typed.limit));
                EXPECT_EQ(taken.status, 200) << taken.body;
            }
            Seated seated;
            const Response refused = typed.send(seated, times(script.character, typed.limit + 1));
            EXPECT_EQ(refused.status, 400) << refused.body;
        }
    }
}

TEST(TypedText, AGameLeftWithoutANameIsShownUnderItsCreators)
{
    Seated seated;
    Game settings = seated.game;
    settings.id = 0;
    // An empty name is not refused, neither on creating nor on changing a game. The creator's name
    // is filled in, and it comes back in the answer.
    settings.name.clear();
    const Game made = seated.server.postAs<Game>("/game/create/", toJson(settings));
    EXPECT_EQ(made.name, "Ann");
    Game changed = seated.game;
    changed.name.clear();
    EXPECT_EQ(seated.server.postAs<Game>("/game/" + std::to_string(seated.game.id) + "/update/", toJson(changed)).name,
        "Ann");
}

} // namespace
} // namespace vellomar::server::test
