/*
 * Pins down the text toJson writes for the records and what fromJson makes of text from elsewhere.
 * The writing tests compare literal text or key order, since a moved key or a longer float would
 * still survive a round trip; the reading tests check single fields, defaults and the inputs that
 * must raise JsonError. keysOf parses written text again to recover its outermost keys. The tests
 * share only the process's numeric locale, which one of them changes and puts back. The last test
 * leaves JSON aside and checks a conversion between two records.
 */
#include "DataStructs/Json.h"

#include "DataStructs/Records.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace vellomar {
namespace {

TEST(Json, GameKeepsKeyOrderAndWritesAbsentStringsEmpty)
{
    Game game;
    game.id = 3;
    game.card_range = CardSelection::RANDOM;
    const std::string json = toJson(game);
    // rfind with position 0 can match only at the very start, so this is a prefix test: 0 on a
    // match, npos otherwise. The prefix also shows that an enumeration is written as its number,
    // here 1 for RANDOM.
    EXPECT_EQ(
        json.rfind(
            "{\"id\":3,\"name\":\"\",\"start_date\":\"\",\"start_time\":\"\",\"card_count\":0,\"card_range\":1,", 0),
        0U)
        << json;
    EXPECT_NE(json.find("\"creator_name\":\"\""), std::string::npos);
    EXPECT_TRUE(json.ends_with("\"watcher_pictures\":0,\"time_of_last_move\":\"\"}")) << json;
}

/// The keys of a JSON object in the order they are written.
std::vector<std::string> keysOf(const std::string& json)
{
    // Expects the text of a valid object, as toJson gives for a record; the parse result is not
    // checked before GetObject. rapidjson keeps members in text order, and the names are copied
    // because the document ends with this function.
    rapidjson::Document document;
    document.Parse(json.c_str());
    std::vector<std::string> keys;
    for (const auto& member : document.GetObject())
        keys.emplace_back(member.name.GetString());
    return keys;
}

TEST(Json, LargeRecordsWriteEveryKeyInTheServersOrder)
{
    // Comparing whole vectors makes an added, dropped, renamed or moved key fail. A nested record
    // such as `usershop` counts as one key here.
    EXPECT_EQ(keysOf(toJson(Game {})),
        (std::vector<std::string> {"id", "name", "start_date", "start_time", "card_count", "card_range", "hearts",
            "clubs", "diamonds", "spades", "player_count", "include_creator", "pics_required", "only_creator_uploads",
            "team", "team_count", "descriptions", "card_style", "card_flip", "match_animation", "game_speed",
            "req_double_tap", "creator", "active", "current_turn", "player_turn_time", "delay_pic_display",
            "players_in", "creator_name", "extra_turn", "matches_made", "number_card_backs", "x", "y",
            "limit_by_location", "password_needed", "watcher_pictures", "time_of_last_move"}));
    EXPECT_EQ(keysOf(toJson(PlayerData {})),
        (std::vector<std::string> {"id", "user", "game", "score", "name", "team", "team_score", "turn_order",
            "ai_player", "difficulty", "has_pictures", "uploaded", "pics_needed", "pics_uploaded", "card_back_url",
            "last_call_time", "selected"}));
    EXPECT_EQ(keysOf(toJson(UserData {})),
        (std::vector<std::string> {"current_session", "id", "login_name", "password", "email", "tier", "active",
            "join_date", "device_type", "device_id", "friend_code", "has_reviewed", "usershop", "canCreate"}));
    EXPECT_EQ(keysOf(toJson(GameStats {})), // the date-time has no JSON form
        (std::vector<std::string> {"name", "cardCount", "playerCount", "teamCount", "didWin", "matchesMade",
            "matchesMadeWithCaptions", "captionsCorrect", "images", "withFriends", "isPrivate", "score", "turns",
            "pictureCount"}));
}

TEST(Json, NestedRecordsListsAndBytes)
{
    // The quotes inside the description must come out escaped, and the bytes as an array of
    // numbers; an empty byte list is `[]`, not null.
    Picture picture {"12", "a \"dog\"", {0, 127, 255}};
    EXPECT_EQ(toJson(picture), R"({"game":"12","description":"a \"dog\"","picture":[0,127,255]})");
    EXPECT_EQ(toJson(Picture {}), R"({"game":"","description":"","picture":[]})");

    UserData user; // absent nested record: an object of defaults
    EXPECT_NE(toJson(user).find(R"("usershop":{"id":0,"user":0,"chip_count":0})"), std::string::npos);

    UpgradeData upgrade {5, "e@x.org", "pw"};
    EXPECT_EQ(toJson(upgrade), R"({"user":5,"email":"e@x.org","password":"pw"})");
}

TEST(Json, FloatsInShortestFormWhateverTheLocale)
{
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because a later setlocale call may overwrite the string that `before` points
    // to.
    const std::string saved = before ? before : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // a comma locale, where the machine has one
    JoinData join;
    // -3.7 has no exact float: widened to double it is about -3.70000005. Expecting `-3.7`
    // therefore requires the shortest digits that identify the float, while 51.5 is exact either
    // way.
    join.longitude = -3.7F;
    join.latitude = 51.5F;
    EXPECT_EQ(toJson(join), R"({"game":0,"player":0,"player_name":"","longitude":-3.7,"latitude":51.5,"user_id":0})");
    // Later tests in the same process would otherwise inherit the comma locale. The check above is
    // an EXPECT, so this line runs even when it fails.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Json, DateTimesHaveNoJsonForm)
{
    UserStats stats;
    // Set to a real value so that its absence from the text cannot be put down to a default being
    // left out.
    stats.lastReset = {637'000'000'000'000'000, DateTimeKind::Local};
    EXPECT_EQ(toJson(stats), R"({"games":[]})");
}

TEST(Json, RoundTripsEveryFieldKind)
{
    PlayerListData roster;
    roster.players.push_back({.id = 4, .user = 9, .name = "Zoë", .team = 2, .ai_player = true});
    roster.declined = {"Ann"};
    roster.chat.push_back({.id = 1, .player = roster.players[0], .message = "hi"});
    EXPECT_EQ(fromJson<PlayerListData>(toJson(roster)), roster);

    Game game;
    // 0.1 is not exact in binary, so equality after the round trip needs enough digits written to
    // lead back to the same float; -33.25 is exact.
    game.x = 0.1F;
    game.y = -33.25F;
    game.card_range = CardSelection::SUITS;
    EXPECT_EQ(fromJson<Game>(toJson(game)), game);
}

TEST(Json, ReadsEnumerationNamesAndNumbers)
{
    const auto grid = fromJson<CardGrid>(
        R"({"grid":[{"suit":4},{"suit":"DIAMOND"},{"suit":"NONE"},{"suit":"BOGUS"},{"suit":null}]})");
    ASSERT_EQ(grid.grid.size(), 5U);
    EXPECT_EQ(grid.grid[0].suit, Suit::SPADE);
    EXPECT_EQ(grid.grid[1].suit, Suit::DIAMOND);
    EXPECT_EQ(grid.grid[2].suit, Suit::NONE);
    EXPECT_EQ(grid.grid[3].suit, Suit::NONE); // an unknown name gives the default
    EXPECT_EQ(grid.grid[4].suit, Suit::NONE);
}

TEST(Json, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored)
{
    // The unknown `extra` holds an object with an array, so the reader has to skip a whole nested
    // value, not just a scalar. The inner game lacks most of its keys and keeps its defaults.
    const auto invite = fromJson<GameInvite>(R"({"id":2,"game":{"id":8,"name":"x"},"extra":{"deep":[1,2]}})");
    EXPECT_EQ(invite.id, 2);
    EXPECT_EQ(invite.game.id, 8);
    EXPECT_EQ(invite.game.card_style, 0);
    EXPECT_EQ(fromJson<CardGrid>(R"({"grid":[]})").grid.size(), 0U);
}

TEST(Json, TextThatDoesNotFitIsAnError)
{
    // With 100,000 levels, a reader that recursed once per level without a limit could exhaust the
    // call stack instead of throwing.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    struct Case {
        const char* what;
        std::string text;
    };
    // The numeric cases overstep the field, not JSON itself: 3000000000 is above 2147483647, and
    // 1e300 fits a double but not a float, which ends near 3.4e38. In the last case the byte e9
    // stands alone, where UTF-8 would need c3 a9.
    const Case cases[] = {
        {"empty", ""},
        {"malformed", R"({"id":)"},
        {"trailing junk", R"({"id":1} x)"},
        {"an HTML page", "<html><body>Bad gateway</body></html>"},
        {"string for a number", R"({"id":"7"})"},
        {"number for a string", R"({"name":7})"},
        {"fraction for a whole number", R"({"id":1.5})"},
        {"out of range", R"({"id":3000000000})"},
        {"float out of range", R"({"x":1e300})"},
        {"array for an object", R"([])"},
        {"byte above 255", R"({"game":"1","picture":[256]})"},
        {"deep nesting", R"({"a":)" + deep + "}"},
        {"not UTF-8", "{\"name\":\"caf\xe9\"}"},
    };
    for (const Case& c : cases) {
        // Game has neither a `game` nor a `picture` key, so it would skip both as unknown and
        // never look at the 256; only Picture reads the bytes.
        if (std::string(c.what) == "byte above 255")
            EXPECT_THROW(fromJson<Picture>(c.text), JsonError) << c.what;
        else
            EXPECT_THROW(fromJson<Game>(c.text), JsonError) << c.what;
    }
    EXPECT_FALSE(tryFromJson<Game>("nope").has_value());
}

TEST(Records, PictureLinkFromStyleLink)
{
    // Only the id and the link carry over; the game and the description stay at their defaults.
    const PictureLink link(StyleLink {7, "https://h/s.jpg"});
    EXPECT_EQ(link.id, 7);
    EXPECT_EQ(link.picture, "https://h/s.jpg");
    EXPECT_EQ(link.game, 0);
    EXPECT_TRUE(link.description.empty());
}

} // namespace
} // namespace vellomar
