#pragma once

// What the server keeps about games and users. These records are stored as they stand (their
// JSON form), so a field added at the end reads back from older rows with its default.

#include "DataStructs/Records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vellomar::server {

/// Milliseconds since the Unix epoch, as the caller's clock gives them.
using Millis = std::int64_t;

enum class Phase : std::int32_t { Waiting = 0, Started = 1, Over = 2, Closed = 3 };
BOOST_DESCRIBE_ENUM(Phase, Waiting, Started, Over, Closed)

/// One seat of a game.
struct Seat {
    PlayerData data;
    bool left = false; ///< left the game; still listed, passed over in the turn order
    bool removed = false; ///< taken out of the waiting room; its device is told by a 410
    bool entered = false; ///< its device has entered the match (ready)
    std::int32_t enteredCount = 0; ///< how often it entered; a new entry mid-turn loses the turn
    float latitude = 0;
    float longitude = 0;
    bool leftWaiting = false; ///< left before the start: out of the match that follows
};
BOOST_DESCRIBE_STRUCT(Seat, (), (data, left, removed, entered, enteredCount, latitude, longitude, leftWaiting))

/// A creator who only watches.
struct Watcher {
    std::int32_t id = 0;
    std::int32_t user = 0;
};
BOOST_DESCRIBE_STRUCT(Watcher, (), (id, user))

/// A caption verdict of one turn.
struct Verdict {
    std::int32_t turn = 0;
    std::int32_t player = 0;
    MatchResultsShort result;
};
BOOST_DESCRIBE_STRUCT(Verdict, (), (turn, player, result))

/// One chat line. A line goes to one player, to one team, or to everyone (`toPlayer` -1).
struct ChatLine {
    std::int32_t id = 0;
    std::int32_t from = 0; ///< seat or watcher id
    std::int32_t toPlayer = 0;
    std::int32_t toTeam = 0;
    std::string message;
};
BOOST_DESCRIBE_STRUCT(ChatLine, (), (id, from, toPlayer, toTeam, message))

/// A stored picture's description; the bytes live in the store.
struct PictureInfo {
    std::int32_t id = 0;
    std::int32_t player = 0;
    std::string caption;
    std::string token; ///< the unguessable part of its address
    std::string digest; ///< of caption and bytes, so that a repeated upload adds nothing
};
BOOST_DESCRIBE_STRUCT(PictureInfo, (), (id, player, caption, token, digest))

/// What a computer player saw: the card at `cell` was shown in `turn`.
struct Sighting {
    std::int32_t cell = 0;
    std::int32_t turn = 0;
};
BOOST_DESCRIBE_STRUCT(Sighting, (), (cell, turn))

/// The current turn beyond its number.
struct TurnState {
    std::int32_t mover = 0; ///< seat id
    Millis startedAt = 0;
    std::int32_t firstCell = -1; ///< grid index of the first card, -1 before it
    std::int32_t secondCell = -1;
    bool awaitingGuess = false;
    Millis secondAt = 0; ///< time of the second flip
    std::int32_t moverEntries = 0; ///< the mover's entry count at its first flip
    bool computerStarted = false; ///< the barrier opened for a computer mover
    Millis computerNextAt = 0; ///< when the computer mover makes its next move
};
BOOST_DESCRIBE_STRUCT(TurnState, (),
    (mover, startedAt, firstCell, secondCell, awaitingGuess, secondAt, moverEntries, computerStarted, computerNextAt))

struct ServerGame {
    Game game;
    Phase phase = Phase::Waiting;
    std::vector<Seat> seats;
    std::vector<Watcher> watchers;
    std::vector<CardData> grid;
    std::vector<CardFlipData> flips; ///< every flip of the game, in order
    std::int32_t lastFlipId = 0;
    TurnState turn;
    std::vector<Verdict> verdicts;
    std::vector<ChatLine> chat;
    std::int32_t lastChatId = 0;
    std::vector<std::string> declined;
    std::vector<PictureInfo> pictures;
    std::vector<Sighting> sightings;
    Millis createdAt = 0;
    Millis touchedAt = 0;
    bool paused = false;
    std::int32_t copiedTo = 0; ///< the game made by a copy of this one
};
BOOST_DESCRIBE_STRUCT(ServerGame, (),
    (game, phase, seats, watchers, grid, flips, lastFlipId, turn, verdicts, chat, lastChatId, declined, pictures,
        sightings, createdAt, touchedAt, paused, copiedTo))

/// A user account. Password and sessions are kept only as hashes.
struct Account {
    std::int32_t id = 0;
    std::string login_name;
    std::string email;
    std::string passwordHash;
    std::vector<std::string> sessionHashes;
    std::int32_t tier = 0;
    std::string join_date;
    PhoneType device_type = PhoneType::NONE;
    std::string device_id;
    std::string friend_code;
    bool has_reviewed = false;
    std::int32_t chips = 0;
    std::int32_t shopId = 0;
    std::vector<std::int32_t> owned; ///< shop items bought
    bool chipsBonusTaken = false;
    std::int32_t score = 0;
    std::vector<std::int32_t> friends;
    std::vector<std::int32_t> games; ///< games finished, for the chips earned once each
    std::vector<std::string> resetHashes; ///< temporary passwords mailed by a reset
};
BOOST_DESCRIBE_STRUCT(Account, (),
    (id, login_name, email, passwordHash, sessionHashes, tier, join_date, device_type, device_id, friend_code,
        has_reviewed, chips, shopId, owned, chipsBonusTaken, score, friends, games, resetHashes))

struct StoredFriendRequest {
    FriendRequest request;
};
BOOST_DESCRIBE_STRUCT(StoredFriendRequest, (), (request))

struct StoredInvite {
    std::int32_t id = 0;
    std::int32_t game = 0;
    std::int32_t sender = 0;
    std::int32_t recipient = 0;
};
BOOST_DESCRIBE_STRUCT(StoredInvite, (), (id, game, sender, recipient))

/// A card back filed by the designer page under its owner.
struct StyleInfo {
    std::int32_t id = 0;
    std::int32_t owner = 0;
    std::string name;
    std::string token;
};
BOOST_DESCRIBE_STRUCT(StyleInfo, (), (id, owner, name, token))

} // namespace vellomar::server
