#pragma once

// Game and match records: the bodies and answers of the game server, the members of some local
// files and the state the screens share. Field order is the JSON key order.

#include "DataStructs/Enums.h"
#include "DataStructs/Types.h"

namespace vellomar {

/// One game's settings and state.
struct Game {
    std::int32_t id = 0;
    std::string name;
    std::string start_date;
    std::string start_time;
    std::int32_t card_count = 0;
    CardSelection card_range = CardSelection::NONE;
    bool hearts = false;
    bool clubs = false;
    bool diamonds = false;
    bool spades = false;
    std::int32_t player_count = 0;
    bool include_creator = false;
    bool pics_required = false;
    bool only_creator_uploads = false;
    bool team = false;
    std::int32_t team_count = 0;
    bool descriptions = false;
    std::int32_t card_style = 0;
    std::int32_t card_flip = 0;
    std::int32_t match_animation = 0;
    std::int32_t game_speed = 0;
    bool req_double_tap = false;
    std::int32_t creator = 0;
    std::int32_t active = 0;
    std::int32_t current_turn = 0;
    std::int32_t player_turn_time = 0;
    bool delay_pic_display = false;
    std::int32_t players_in = 0;
    std::string creator_name;
    bool extra_turn = false;
    std::int32_t matches_made = 0;
    bool number_card_backs = false;
    float x = 0; ///< longitude of the creator
    float y = 0; ///< latitude of the creator
    bool limit_by_location = false;
    bool password_needed = false;
    std::int32_t watcher_pictures = 0;
    std::string time_of_last_move;

    friend bool operator==(const Game&, const Game&) = default;
};
BOOST_DESCRIBE_STRUCT(Game, (),
    (id, name, start_date, start_time, card_count, card_range, hearts, clubs, diamonds, spades, player_count,
        include_creator, pics_required, only_creator_uploads, team, team_count, descriptions, card_style, card_flip,
        match_animation, game_speed, req_double_tap, creator, active, current_turn, player_turn_time, delay_pic_display,
        players_in, creator_name, extra_turn, matches_made, number_card_backs, x, y, limit_by_location, password_needed,
        watcher_pictures, time_of_last_move))

/// One player in one game.
struct PlayerData {
    std::int32_t id = 0;
    std::int32_t user = 0;
    std::int32_t game = 0;
    std::int32_t score = 0;
    std::string name;
    std::int32_t team = 0;
    std::int32_t team_score = 0;
    std::int32_t turn_order = 0;
    bool ai_player = false;
    std::int32_t difficulty = 0;
    bool has_pictures = false;
    bool uploaded = false;
    std::int32_t pics_needed = 0;
    std::int32_t pics_uploaded = 0;
    std::string card_back_url;
    std::string last_call_time;
    bool selected = false;

    friend bool operator==(const PlayerData&, const PlayerData&) = default;
};
BOOST_DESCRIBE_STRUCT(PlayerData, (),
    (id, user, game, score, name, team, team_score, turn_order, ai_player, difficulty, has_pictures, uploaded,
        pics_needed, pics_uploaded, card_back_url, last_call_time, selected))

/// One card of the dealt grid.
struct CardData {
    std::int32_t id = 0;
    std::int32_t row = 0;
    std::int32_t col = 0;
    std::int32_t value = 0;
    Suit suit = Suit::NONE;
    std::int32_t picture_id = 0;
    bool match_found = false;

    friend bool operator==(const CardData&, const CardData&) = default;
};
BOOST_DESCRIBE_STRUCT(CardData, (), (id, row, col, value, suit, picture_id, match_found))

struct CardGrid {
    std::vector<CardData> grid;

    friend bool operator==(const CardGrid&, const CardGrid&) = default;
};
BOOST_DESCRIBE_STRUCT(CardGrid, (), (grid))

/// One card turned during a turn.
struct CardFlipData {
    std::int32_t id = 0;
    std::int32_t turn = 0;
    std::int32_t selection_id = 0;
    std::int32_t row = 0;
    std::int32_t col = 0;
    std::int32_t value = 0;
    Suit suit = Suit::NONE;

    friend bool operator==(const CardFlipData&, const CardFlipData&) = default;
};
BOOST_DESCRIBE_STRUCT(CardFlipData, (), (id, turn, selection_id, row, col, value, suit))

/// The turn cursor.
struct TurnData {
    std::int32_t current_turn = 0;
    std::int32_t current_player = 0;

    friend bool operator==(const TurnData&, const TurnData&) = default;
};
BOOST_DESCRIBE_STRUCT(TurnData, (), (current_turn, current_player))

struct ChatMessageIn {
    std::int32_t id = 0;
    PlayerData player;
    std::string message;

    friend bool operator==(const ChatMessageIn&, const ChatMessageIn&) = default;
};
BOOST_DESCRIBE_STRUCT(ChatMessageIn, (), (id, player, message))

/// A game's roster, the declined invitations and the chat lines newer than the device's last.
struct PlayerListData {
    std::vector<PlayerData> players;
    std::vector<std::string> declined;
    std::vector<ChatMessageIn> chat;

    friend bool operator==(const PlayerListData&, const PlayerListData&) = default;
};
BOOST_DESCRIBE_STRUCT(PlayerListData, (), (players, declined, chat))

struct ChatMessageOut {
    std::int32_t player_id = 0;
    std::int32_t recipient = 0; ///< -1 addresses everyone
    std::string message;
};
BOOST_DESCRIBE_STRUCT(ChatMessageOut, (), (player_id, recipient, message))

struct TeamChatMessageOut {
    std::int32_t player_id = 0;
    std::int32_t team_id = 0;
    std::string message;
};
BOOST_DESCRIBE_STRUCT(TeamChatMessageOut, (), (player_id, team_id, message))

/// One picture with its caption.
struct Picture {
    std::string game; ///< the game id as decimal text
    std::string description;
    Bytes picture; ///< JPEG

    friend bool operator==(const Picture&, const Picture&) = default;
};
BOOST_DESCRIBE_STRUCT(Picture, (), (game, description, picture))

struct Pictures {
    std::int32_t game = 0;
    std::int32_t player_id = 0;
    std::vector<Picture> pictures;

    friend bool operator==(const Pictures&, const Pictures&) = default;
};
BOOST_DESCRIBE_STRUCT(Pictures, (), (game, player_id, pictures))

struct StyleLink;

/// A game's picture as the server lists it.
struct PictureLink {
    std::int32_t id = 0;
    std::int32_t game = 0;
    std::string description;
    std::string picture; ///< absolute download address

    PictureLink() = default;
    explicit PictureLink(const StyleLink& style);

    friend bool operator==(const PictureLink&, const PictureLink&) = default;
};
BOOST_DESCRIBE_STRUCT(PictureLink, (), (id, game, description, picture))

struct PictureLinkList {
    std::vector<PictureLink> picLinks;
};
BOOST_DESCRIBE_STRUCT(PictureLinkList, (), (picLinks))

struct PictureGuess {
    std::int32_t picture_id = 0;
    std::string description;
    std::int32_t card_value = 0;
};
BOOST_DESCRIBE_STRUCT(PictureGuess, (), (picture_id, description, card_value))

/// The server's verdict on a caption guess.
struct MatchResultsShort {
    bool guessed_right = false;
    std::string guessed_description;
    std::string right_answer;
};
BOOST_DESCRIBE_STRUCT(MatchResultsShort, (), (guessed_right, guessed_description, right_answer))

/// The verdict as the match screen consumes it.
struct MatchResults {
    bool guessed_right = false;
    std::string guessed_answer;
    std::string right_answer;
};
BOOST_DESCRIBE_STRUCT(MatchResults, (), (guessed_right, guessed_answer, right_answer))

/// Body of joining and of leaving a game.
struct JoinData {
    std::int32_t game = 0;
    std::int32_t player = 0;
    std::string player_name;
    float longitude = 0;
    float latitude = 0;
    std::int32_t user_id = 0;
};
BOOST_DESCRIBE_STRUCT(JoinData, (), (game, player, player_name, longitude, latitude, user_id))

/// Body of creating a game together with its pictures, for a creator who only watches.
struct GameAndPictures {
    Game game;
    std::vector<Picture> pictures;
};
BOOST_DESCRIBE_STRUCT(GameAndPictures, (), (game, pictures))

struct GameInvite {
    std::int32_t id = 0;
    Game game;
    std::int32_t sender = 0;
    std::int32_t recipient = 0;
};
BOOST_DESCRIBE_STRUCT(GameInvite, (), (id, game, sender, recipient))

struct GameInviteList {
    std::vector<GameInvite> gameInvites;
};
BOOST_DESCRIBE_STRUCT(GameInviteList, (), (gameInvites))

/// Answer of the waiting-room polls: 2 from the start poll means the game has started.
struct Result {
    std::int32_t result = 0;
};
BOOST_DESCRIBE_STRUCT(Result, (), (result))

/// Answer of the watch request.
struct WatcherData {
    std::int32_t id = 0;
    std::string url;
};
BOOST_DESCRIBE_STRUCT(WatcherData, (), (id, url))

/// The game search's answer, wrapped.
struct GameListData {
    std::vector<Game> GamesFound;
};
BOOST_DESCRIBE_STRUCT(GameListData, (), (GamesFound))

} // namespace vellomar
