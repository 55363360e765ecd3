/*
 * Appends finished games to a player's history and derives counts, scores and rates from it on
 * demand, with no cached totals. Queries with a time span and card count share one filter, while
 * the averages and the friends count use the whole history. Two scores exist side by side: the
 * points stored with a game, and a ranking value computed from its size, pictures and outcome.
 */
#include "PersistentData/Statistics.h"

#include "DataStructs/Json.h"
#include "PersistentData/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vellomar {
namespace {

// Both ends of the span are included, and a card count of 0 matches every game.
bool counts(const GameStats& game, DateTime start, DateTime end, int cardCount)
{
    return start <= game.dateTime && game.dateTime <= end && (cardCount == 0 || cardCount == game.cardCount);
}

template <class F> void forEach(const UserStats& stats, DateTime start, DateTime end, int cardCount, F f)
{
    for (const GameStats& game : stats.games)
        if (counts(game, start, end, cardCount))
            f(game);
}

/// Truncates toward zero; a score past what an int holds stays at its limit.
int wholeScore(double value)
{
    // Converting a double outside int's range is undefined, so the clamp must come before the
    // cast.
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, kLowest, kHighest));
}

} // namespace

UserStats newUserStats(DateTime now)
{
    UserStats stats;
    stats.lastReset = now;
    return stats;
}

// The settings are copied out of `game`, so later changes to it do not alter the history. `points`
// becomes the stored score that `totalScore` adds up, not the ranking value.
void addGame(UserStats& stats, const Game& game, int captionsCorrect, int turns, int points, bool didWin,
    int matchesMade, bool withFriends, int pictureCount, int matchesMadeWithCaptions, DateTime now)
{
    GameStats& g = stats.games.emplace_back();
    g.name = game.name;
    g.cardCount = game.card_count;
    g.playerCount = game.player_count;
    g.teamCount = game.team_count;
    g.images = game.pics_required;
    g.isPrivate = game.password_needed;
    g.dateTime = now;
    g.captionsCorrect = captionsCorrect;
    g.turns = turns;
    g.didWin = didWin;
    g.matchesMade = matchesMade;
    g.withFriends = withFriends;
    g.pictureCount = pictureCount;
    g.matchesMadeWithCaptions = matchesMadeWithCaptions;
    g.score = points;
}

int gamesPlayed(const UserStats& stats, DateTime start, DateTime end, int cardCount)
{
    int n = 0;
    forEach(stats, start, end, cardCount, [&](const GameStats&) { ++n; });
    return n;
}

int gamesWon(const UserStats& stats, DateTime start, DateTime end, int cardCount)
{
    int n = 0;
    forEach(stats, start, end, cardCount, [&](const GameStats& g) { n += g.didWin ? 1 : 0; });
    return n;
}

int totalScore(const UserStats& stats, DateTime start, DateTime end, int cardCount)
{
    int sum = 0;
    forEach(stats, start, end, cardCount, [&](const GameStats& g) { sum += g.score; });
    return sum;
}

int gameScore(const GameStats& game)
{
    // The exponent is the single-precision 1.2 widened, as the ranking has always used it.
    const double e = double(1.2f);
    // A count below zero comes only from a damaged file: it adds nothing, where its power would
    // be no number at all.
    const auto power = [e](std::int32_t count) { return count > 0 ? std::pow(double(count), e) : 0.0; };
    const double a = power(game.cardCount);
    const double b = power(game.pictureCount);
    // Widened before multiplying so that the product does not overflow an int. The division drops
    // the remainder: 12 cards and 4 players give 48 / 10 = 4.
    const std::int64_t c = game.didWin ? std::int64_t(game.cardCount) * game.playerCount / 10 : 0;
    // A won game with 12 cards, 6 pictures and 4 players gives about 19.72 + 8.59 + 4 = 32.31, so
    // 32.
    return wholeScore((a + b) + double(c));
}

int score(const UserStats& stats, DateTime start, DateTime end, int cardCount)
{
    // Summed in 64 bits and limited once at the end, so a long history stops at int's limit
    // instead of wrapping.
    std::int64_t sum = 0;
    forEach(stats, start, end, cardCount, [&](const GameStats& g) { sum += gameScore(g); });
    return wholeScore(double(sum));
}

float matchRate(const UserStats& stats, DateTime start, DateTime end, int cardCount)
{
    std::int64_t matches = 0;
    std::int64_t turns = 0;
    forEach(stats, start, end, cardCount, [&](const GameStats& g) {
        // More matches than turns could push the rate above 1, so such a game is logged and left
        // out of both sums.
        if (g.matchesMade > g.turns) {
            qCInfo(lcPersistentData).noquote() << "Faulty Game: " + QString::fromStdString(toJson(g));
            return;
        }
        matches += g.matchesMade;
        turns += g.turns;
    });
    // Dividing the sums gives longer games more weight: 3 of 4 and 5 of 16 make 8 / 20 = 0.4, not
    // the 0.53 that averaging the two rates would give.
    return turns >= 1 ? float(matches) / float(turns) : 0.0f;
}

float captionMatchRate(const UserStats& stats, DateTime start, DateTime end, int cardCount)
{
    std::int64_t right = 0;
    std::int64_t guesses = 0;
    forEach(stats, start, end, cardCount, [&](const GameStats& g) {
        if (g.captionsCorrect <= g.matchesMadeWithCaptions) {
            right += g.captionsCorrect;
            guesses += g.matchesMadeWithCaptions;
        }
    });
    return guesses >= 1 ? float(right) / float(guesses) : 0.0f;
}

bool gamesWithCaptions(const UserStats& stats, DateTime start, DateTime end, int cardCount)
{
    std::int64_t guesses = 0;
    forEach(stats, start, end, cardCount, [&](const GameStats& g) {
        // The same test as in `captionMatchRate`, so true means that rate has guesses to divide
        // by. The two must change together.
        if (g.captionsCorrect <= g.matchesMadeWithCaptions)
            guesses += g.matchesMadeWithCaptions;
    });
    return guesses > 0;
}

int averageCardCount(const UserStats& stats)
{
    if (stats.games.empty())
        return 0;
    std::int64_t sum = 0;
    for (const GameStats& g : stats.games)
        sum += g.cardCount;
    // The fraction is dropped: 12, 12 and 20 cards give 44 / 3 = 14.
    return int(sum / std::int64_t(stats.games.size()));
}

int averageScore(const UserStats& stats)
{
    if (stats.games.empty())
        return 0;
    std::int64_t sum = 0;
    for (const GameStats& g : stats.games)
        sum += g.score;
    // The size is made signed first; dividing by an unsigned size would turn a negative sum into a
    // huge number.
    return int(sum / std::int64_t(stats.games.size()));
}

int gamesWithFriends(const UserStats& stats)
{
    int n = 0;
    for (const GameStats& g : stats.games)
        n += g.withFriends ? 1 : 0;
    return n;
}

} // namespace vellomar
