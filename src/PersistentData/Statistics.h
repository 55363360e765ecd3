#pragma once

// The figures of the statistics and graph screens, the review prompt's game count and the
// ranking score, worked out from the local history of finished games.

#include "DataStructs/Records.h"

namespace vellomar {

/// A history with no games whose "since restart" period begins now.
UserStats newUserStats(DateTime now);

/// Records a finished game at the end of the history; does not save.
void addGame(UserStats& stats, const Game& game, int captionsCorrect, int turns, int points, bool didWin,
    int matchesMade, bool withFriends, int pictureCount, int matchesMadeWithCaptions, DateTime now);

// Over the games recorded from start to end, both included, of the card count (0: any).
int gamesPlayed(const UserStats& stats, DateTime start, DateTime end, int cardCount);
int gamesWon(const UserStats& stats, DateTime start, DateTime end, int cardCount);
int totalScore(const UserStats& stats, DateTime start, DateTime end, int cardCount);
/// The ranking score reported to the server.
int score(const UserStats& stats, DateTime start, DateTime end, int cardCount);
/// Pairs found per turn; games with more pairs than turns are logged and left out.
float matchRate(const UserStats& stats, DateTime start, DateTime end, int cardCount);
/// Right caption guesses per pair that led to a guess.
float captionMatchRate(const UserStats& stats, DateTime start, DateTime end, int cardCount);
bool gamesWithCaptions(const UserStats& stats, DateTime start, DateTime end, int cardCount);

// Over all games.
int averageCardCount(const UserStats& stats);
int averageScore(const UserStats& stats);
int gamesWithFriends(const UserStats& stats);

/// One game's part of the ranking score.
int gameScore(const GameStats& game);

/// The earliest date-time: a range from it covers every game.
inline constexpr DateTime kEarliest {};

} // namespace vellomar
