#pragma once

#include "DataStructs/Records.h"
#include "engine/Component.h"
#include "lobby/StatsChart.h"

namespace vellomar {

struct Session;

/// How the graph groups the games: one point per game, or per day, week or month.
enum class GraphPeriod { NONE = 0, BY_DAY = 1, BY_WEEK = 2, BY_MONTH = 3 };

/// The statistics panel's graph: the card match rate and the caption match rate over the
/// period and card count that the figures show, drawn on `graph`.
class GraphScreen : public Component {
    Q_OBJECT
    Q_PROPERTY(vellomar::StatsChart* graph READ graph CONSTANT)

public:
    static inline const QString kCardSeries = QStringLiteral("Card Match Rate");
    static inline const QString kCaptionSeries = QStringLiteral("Caption Match Rate");
    /// A lone point gets a twin this far on, so that it draws as a line.
    static constexpr double kLoneTwinGap = 200;
    static constexpr Seconds kAnimationTime {2};
    static constexpr Seconds kSettleDelay {0.1};

    GraphScreen(Scene& scene, const Session& session);

    StatsChart* graph() { return &m_graph; }

    Q_INVOKABLE void refreshGraph();
    Q_INVOKABLE void refreshGraphCurved();

    DateTime startDT;
    DateTime endDT;
    int cardCount = 0;
    GraphPeriod groupBy = GraphPeriod::NONE;
    DateTime calculatedEndDT;

private:
    Task animateGraph(double origin, double size, double len, bool hasPoints);

    const Session& m_session;
    StatsChart m_graph;
};

/// The date-time one calendar month later (the day kept where the month has it, else its last).
DateTime addMonth(DateTime when);
/// A rate as the graph and the figures show it: per cent, truncated to one decimal.
float percentTruncated(float rate);
DateTime addDays(DateTime when, int days);

} // namespace vellomar
