/*
 * Turns the session's game statistics into two series on a chart, the card match rate and the
 * caption match rate. refreshGraph plots either one point per game or one per day, week or month,
 * sets the visible range around the points and leaves the last view changes to animateGraph, which
 * runs a moment later. refreshGraphCurved draws each played game as a smooth curve and ignores the
 * period, card count and grouping. Chart changes are made between beginBatch and endBatch, and
 * each path has to close its batch. Without user statistics both leave the chart as it was.
 */
#include "lobby/GraphScreen.h"

#include "PersistentData/Statistics.h"
#include "session/Session.h"

#include <QDate>

#include <algorithm>
#include <vector>

namespace vellomar {

namespace {
// A tick is 100 ns, so a day has 86,400 times 10,000,000 ticks.
constexpr std::int64_t kTicksPerDay = 864'000'000'000;
constexpr qint64 kFirstJulianDay = 1721426; // 0001-01-01

// The difference is taken on the chart's own axis, so the result can be added to axis positions
// and used as a view size.
double seconds(DateTime from, DateTime to)
{
    return StatsChart::axisValue(to) - StatsChart::axisValue(from);
}
} // namespace

float percentTruncated(float rate)
{
    // The cast drops the remaining digits without rounding: 0.6667 becomes 666.7, then 666, then
    // 66.6.
    return float(int(rate * 1000.0F)) / 10.0F;
}

DateTime addDays(DateTime when, int days)
{
    return {when.ticks + std::int64_t(days) * kTicksPerDay, when.kind};
}

DateTime addMonth(DateTime when)
{
    // Whole days and the time of day are split so that the calendar step touches only the date.
    // The day is cut to the month's length, and a repeated call goes on from the cut day: 31
    // January, 28 February, 28 March.
    const std::int64_t days = when.ticks / kTicksPerDay;
    const std::int64_t timeOfDay = when.ticks % kTicksPerDay;
    const QDate next = QDate::fromJulianDay(kFirstJulianDay + days).addMonths(1);
    return {(next.toJulianDay() - kFirstJulianDay) * kTicksPerDay + timeOfDay, when.kind};
}

GraphScreen::GraphScreen(Scene& scene, const Session& session)
    : Component(scene)
    , m_session(session)
{
}

void GraphScreen::refreshGraph()
{
    if (!m_session.userStats)
        return;
    const UserStats& stats = *m_session.userStats;
    // An animation still waiting from an earlier refresh would otherwise put its old view over the
    // new points.
    stopAllTasks();
    calculatedEndDT = endDT;
    m_graph.beginBatch();
    m_graph.clearCategory(kCardSeries, StatsChart::Shape::Line);
    m_graph.clearCategory(kCaptionSeries, StatsChart::Shape::Line);
    m_graph.setAutoHorizontalView();

    std::vector<StatsChart::Point> cardPoints;
    std::vector<StatsChart::Point> captionPoints;
    // Each point goes to the chart and to a local list; the lists tell later how many points there
    // are and where the first lies.
    auto add = [&](const QString& series, std::vector<StatsChart::Point>& list, StatsChart::Point p) {
        m_graph.addPoint(series, p);
        list.push_back(p);
    };

    double len = 0;
    double origin = 0;
    if (groupBy == GraphPeriod::NONE) {
        std::vector<const GameStats*> games;
        // Both ends of the period are included, and a card count of 0 or less takes games of every
        // size.
        for (const GameStats& g : stats.games)
            if ((cardCount <= 0 || g.cardCount == cardCount) && startDT <= g.dateTime && g.dateTime <= endDT)
                games.push_back(&g);
        // If no game has turns, these start values remain and len has no meaning; hasPoints is
        // false then and keeps it out of the view.
        DateTime earliest {INT64_MAX};
        DateTime latest {INT64_MIN};
        for (const GameStats* g : games)
            if (g->turns > 0) {
                earliest = std::min(earliest, g->dateTime);
                latest = std::max(latest, g->dateTime);
            }
        len = seconds(earliest, latest);
        for (const GameStats* g : games) {
            // A game without turns has no rate and would divide by zero. With 7 matches in 20
            // turns the point lies at 35.
            if (g->turns < 1)
                continue;
            const double x = StatsChart::axisValue(g->dateTime);
            add(kCardSeries, cardPoints, {x, double(float(g->matchesMade) * 100.0F / float(g->turns))});
            if (g->matchesMadeWithCaptions >= 1)
                add(kCaptionSeries, captionPoints,
                    {x, double(float(g->captionsCorrect) * 100.0F / float(g->matchesMadeWithCaptions))});
        }
        // The view starts at the first plotted game, which takes the games to be stored oldest
        // first.
        if (!cardPoints.empty())
            origin = cardPoints.front().x;
    } else {
        // Weekly grouping ignores startDT and goes back 35 days from the end, which gives five
        // slots of seven days.
        const DateTime first = groupBy == GraphPeriod::BY_WEEK ? addDays(endDT, -35) : startDT;
        auto slotEnd = [this](DateTime from) {
            switch (groupBy) {
            case GraphPeriod::BY_DAY:
                return addDays(from, 1);
            case GraphPeriod::BY_WEEK:
                return addDays(from, 7);
            default:
                return addMonth(from);
            }
        };
        DateTime cursor = first;
        // Slots follow one another without gaps, and each point stands at its slot's end. The last
        // slot may reach past endDT: monthly from 1 January to 15 March ends at 1 April, which
        // becomes calculatedEndDT. A slot without games adds no point.
        while (cursor < endDT) {
            const DateTime end = slotEnd(cursor);
            const double x = StatsChart::axisValue(end);
            if (gamesPlayed(stats, cursor, end, cardCount) >= 1)
                add(kCardSeries, cardPoints, {x, double(percentTruncated(matchRate(stats, cursor, end, cardCount)))});
            if (gamesWithCaptions(stats, cursor, end, cardCount))
                add(kCaptionSeries, captionPoints,
                    {x, double(percentTruncated(captionMatchRate(stats, cursor, end, cardCount)))});
            cursor = end;
        }
        calculatedEndDT = cursor;
        // The length runs from the first slot's end to the last one's, since the points stand
        // there: five weekly slots span 28 days.
        len = seconds(slotEnd(first), calculatedEndDT);
        origin = StatsChart::axisValue(calculatedEndDT) - len;
    }

    // One point has no extent to build a view from, so the automatic view set above stays and no
    // animation runs. The twin has the same height, which makes a short flat line.
    if (cardPoints.size() == 1) {
        const StatsChart::Point card = cardPoints.front();
        m_graph.addPoint(kCardSeries, {card.x + kLoneTwinGap, card.y});
        if (!captionPoints.empty()) {
            const StatsChart::Point caption = captionPoints.front();
            m_graph.addPoint(kCaptionSeries, {caption.x + kLoneTwinGap, caption.y});
        }
        m_graph.endBatch();
        return;
    }
    m_graph.endBatch();
    const bool hasPoints = !cardPoints.empty();
    // A margin of 2% of the length is left on each side: an origin of 1000 and a length of 100
    // show 998 to 1102.
    const double viewOrigin = origin - 0.02 * len;
    const double viewSize = len + 0.04 * len;
    if (hasPoints) {
        m_graph.setHorizontalView(viewOrigin, viewSize);
        m_graph.setHorizontalDivision(len - 0.01 * len);
    }
    run(animateGraph(viewOrigin, viewSize, len, hasPoints));
}

Task GraphScreen::animateGraph(double origin, double size, double len, bool hasPoints)
{
    // The view is set again after the short settle delay, while the 2 s point animation is under
    // way. The vertical range ends at 105 to leave room above a rate of 100.
    m_graph.animatePoints(kAnimationTime.count());
    co_await wait(kSettleDelay);
    m_graph.beginBatch();
    if (hasPoints)
        m_graph.setHorizontalView(origin, size);
    m_graph.setVerticalView(0, 105);
    if (hasPoints)
        m_graph.setHorizontalDivision(len - 0.04 * len);
    m_graph.endBatch();
}

void GraphScreen::refreshGraphCurved()
{
    if (!m_session.userStats)
        return;
    const UserStats& stats = *m_session.userStats;
    DateTime earliest {INT64_MAX};
    DateTime latest {INT64_MIN};
    for (const GameStats& g : stats.games)
        if (g.turns > 0) {
            earliest = std::min(earliest, g.dateTime);
            latest = std::max(latest, g.dateTime);
        }
    m_graph.beginBatch();
    m_graph.clearCategory(kCardSeries, StatsChart::Shape::Curve);
    m_graph.clearCategory(kCaptionSeries, StatsChart::Shape::Curve);
    for (const GameStats& g : stats.games) {
        // Games without turns are skipped here too, both for the time span and for the points, to
        // avoid a division by zero.
        if (g.turns <= 0)
            continue;
        const double x = StatsChart::axisValue(g.dateTime);
        m_graph.addPoint(kCardSeries, {x, double(float(g.matchesMade) * 100.0F / float(g.turns))});
        if (g.matchesMadeWithCaptions > 0)
            m_graph.addPoint(
                kCaptionSeries, {x, double(float(g.captionsCorrect) * 100.0F / float(g.matchesMadeWithCaptions))});
    }
    m_graph.setHorizontalDivision(seconds(earliest, latest) - 1);
    m_graph.makeSmooth(kCardSeries);
    m_graph.makeSmooth(kCaptionSeries);
    m_graph.endBatch();
}

} // namespace vellomar
