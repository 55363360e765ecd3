#include "PersistentData/Statistics.h"

#include "DataStructs/Json.h"
#include "PersistentData/Log.h"

#include <cmath>

namespace vellomar {
namespace {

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

} // namespace

UserStats newUserStats(DateTime now)
{
    UserStats stats;
    stats.lastReset = now;
    return stats;
}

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
    const double a = std::pow(double(game.cardCount), e);
    const double b = std::pow(double(game.pictureCount), e);
    const int c = game.didWin ? game.cardCount * game.playerCount / 10 : 0;
    return static_cast<int>((a + b) + c);
}

int score(const UserStats& stats, DateTime start, DateTime end, int cardCount)
{
    int sum = 0;
    forEach(stats, start, end, cardCount, [&](const GameStats& g) { sum += gameScore(g); });
    return sum;
}

float matchRate(const UserStats& stats, DateTime start, DateTime end, int cardCount)
{
    std::int64_t matches = 0;
    std::int64_t turns = 0;
    forEach(stats, start, end, cardCount, [&](const GameStats& g) {
        if (g.matchesMade > g.turns) {
            qCInfo(lcPersistentData).noquote() << "Faulty Game: " + QString::fromStdString(toJson(g));
            return;
        }
        matches += g.matchesMade;
        turns += g.turns;
    });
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
    return int(sum / std::int64_t(stats.games.size()));
}

int averageScore(const UserStats& stats)
{
    if (stats.games.empty())
        return 0;
    std::int64_t sum = 0;
    for (const GameStats& g : stats.games)
        sum += g.score;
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
