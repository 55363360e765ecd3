/*
 * Turns button presses into a date range and a card count, then fills the labels from the
 * session's statistics on the next update. The handlers only store the choice and clear `updated`;
 * onUpdate computes once and sets it again, so several choices between two updates cost one
 * recomputation. While the session has no statistics the flag stays clear, and the figures are
 * filled once they exist. Period handlers other than sinceReset also set the graph's grouping,
 * which onUpdate then draws over the same range.
 */
#include "lobby/StatsScreen.h"

#include "PersistentData/Statistics.h"
#include "PersistentData/StoreError.h"
#include "PersistentData/UserDataLoader.h"
#include "lobby/GraphScreen.h"
#include "lobby/Log.h"
#include "session/Session.h"

#include <array>
#include <charconv>

namespace vellomar {

namespace {
/// A rate as "45.6%": truncated, in its shortest decimal form.
QString percentText(float rate)
{
    std::array<char, 32> buffer {};
    // to_chars writes no terminating zero, so the length comes from the returned pointer: "45.6"
    // gives 4 characters before the percent sign is added.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), percentTruncated(rate));
    return QString::fromLatin1(buffer.data(), int(written.ptr - buffer.data())) + QLatin1Char('%');
}
} // namespace

StatsScreen::StatsScreen(Scene& scene, Session& session, UserDataLoader& files, GraphScreen& graph, DateClock now)
    : Component(scene)
    , m_session(session)
    , m_files(files)
    , m_graph(&graph)
    , m_now(std::move(now))
{
    m_periodLabel.setText(tr("Since When"));
    m_cardCountLabel.setText(tr("By Card Count"));
    m_cardCountList.setTag(QStringLiteral("PopupPanel2")); // the theme restyles it by its tag
}

void StatsScreen::onStart()
{
    start = kEarliest;
    end = m_now();
    cardCount = 0;
    updated = false;
}

void StatsScreen::setPeriod(DateTime from, const QString& label)
{
    start = from;
    // The end is the moment of the choice, not a moving "now"; a card count chosen later keeps it.
    end = m_now();
    updated = false;
    if (!label.isEmpty())
        m_periodLabel.setText(label);
}

void StatsScreen::reset()
{
    setPeriod(kEarliest, tr("Since When"));
    cardCount = 0;
    m_cardCountLabel.setText(tr("By Card Count"));
    if (m_graph)
        m_graph->groupBy = GraphPeriod::NONE;
}

void StatsScreen::clearDates()
{
    // The same range as in reset, but the chosen card count stays.
    setPeriod(kEarliest, tr("Forever"));
    if (m_graph)
        m_graph->groupBy = GraphPeriod::NONE;
}

void StatsScreen::dayAgo()
{
    setPeriod(addDays(m_now(), -1), tr("Yesterday"));
    if (m_graph)
        m_graph->groupBy = GraphPeriod::NONE;
}

void StatsScreen::weekAgo()
{
    setPeriod(addDays(m_now(), -7), tr("A Week Ago"));
    if (m_graph)
        m_graph->groupBy = GraphPeriod::BY_DAY;
}

void StatsScreen::monthAgo()
{
    setPeriod(addDays(m_now(), -30), tr("A Month Ago"));
    if (m_graph)
        m_graph->groupBy = GraphPeriod::BY_WEEK;
}

void StatsScreen::yearAgo()
{
    setPeriod(addDays(m_now(), -365), tr("A Year Ago"));
    if (m_graph)
        m_graph->groupBy = GraphPeriod::BY_MONTH;
}

void StatsScreen::sinceReset()
{
    if (!m_session.userStats)
        return;
    // The graph's grouping is left as an earlier choice set it.
    setPeriod(m_session.userStats->lastReset, tr("Since Restart"));
}

void StatsScreen::resetPeriod()
{
    if (!m_session.userStats)
        return;
    // Only the mark moves: recorded games stay, and the range on screen changes when sinceReset is
    // next called. If saving fails, the new mark still holds in memory.
    m_session.userStats->lastReset = m_now();
    try {
        m_files.saveStatData(*m_session.userStats);
    } catch (const StoreError& failure) {
        qCWarning(lcLobby) << "The statistics were not saved:" << failure.what();
    }
}

void StatsScreen::cardCountClick()
{
    m_cardCountList.setVisible(!m_cardCountList.isVisible());
}

void StatsScreen::chooseCardCount(int count)
{
    if (!m_cardCountList.isVisible())
        return;
    updated = false;
    cardCount = count;
    m_cardCountLabel.setText(count == 0 ? tr("All") : QString::number(count));
    // The list is known to be visible here, so the toggle closes it.
    cardCountClick();
}

void StatsScreen::onUpdate()
{
    if (updated || !m_session.userStats)
        return;
    const UserStats& stats = *m_session.userStats;
    m_gamesPlayed.setText(QString::number(vellomar::gamesPlayed(stats, start, end, cardCount)));
    m_gamesWon.setText(QString::number(vellomar::gamesWon(stats, start, end, cardCount)));
    m_matchRate.setText(percentText(vellomar::matchRate(stats, start, end, cardCount)));
    m_captionMatchRate.setText(percentText(vellomar::captionMatchRate(stats, start, end, cardCount)));
    m_totalScore.setText(QString::number(vellomar::totalScore(stats, start, end, cardCount)));
    // Set before the graph is tested, so that a missing graph does not cause the figures to be
    // recomputed on each update.
    updated = true;
    if (!m_graph)
        return;
    m_graph->startDT = start;
    m_graph->endDT = end;
    m_graph->cardCount = cardCount;
    // Drawn only now, over the dates just copied: drawn before, a grouped graph would walk
    // from the previous period's start, which is the first representable day at first.
    m_graph->refreshGraph();
}

} // namespace vellomar
