/*
 * Holds the chart's points and views and derives from them the range, labels and date format that
 * QML reads. Writers enclose their changes in beginBatch and endBatch, and the outermost endBatch
 * raises the revision and emits redrawn once. Outside a batch, the view and division setters
 * redraw at once, while changes to points, smoothing, animation or the automatic view wait for the
 * next redraw.
 */
#include "lobby/StatsChart.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vellomar {

namespace {
constexpr double kTicksPerSecond = 1e7;
constexpr qint64 kFirstJulianDay = 1721426; // 0001-01-01
constexpr double kSecondsPerDay = 86400;

/// A local date-time of the axis as the chart's time.
QDateTime toQDateTime(double axis)
{
    // Rounding down keeps the rest within one day, even for negative values. For example, 129600
    // gives day 1 and 43200 seconds, which is 0001-01-02 at 12:00.
    const double days = std::floor(axis / kSecondsPerDay);
    const double rest = axis - days * kSecondsPerDay;
    const QDate date = QDate::fromJulianDay(kFirstJulianDay + qint64(days));
    return {date, QTime(0, 0).addMSecs(int(std::lround(rest * 1000))), Qt::LocalTime};
}
} // namespace

double StatsChart::axisValue(DateTime when)
{
    // Present-day tick counts exceed what a double holds exactly, but the rounding is of some
    // microseconds, well below the chart's milliseconds.
    return double(when.ticks) / kTicksPerSecond;
}

void StatsChart::beginBatch()
{
    ++m_batch;
}

void StatsChart::endBatch()
{
    // With two open batches the first call only lowers the count to 1, and the second redraws.
    // With none open the count stays at 0 and the redraw still happens, which the setters rely on.
    if (m_batch > 0 && --m_batch > 0)
        return;
    ++m_revision;
    emit redrawn();
}

void StatsChart::clearCategory(const QString& name, Shape shape)
{
    // Replaces the whole entry, so the smooth flag is lost too and makeSmooth must be called after
    // this.
    m_categories[name] = Category {shape, false, {}};
}

void StatsChart::addPoint(const QString& name, Point point)
{
    // An unknown name creates a category with the default line shape. Points keep the order in
    // which they are added.
    m_categories[name].points.push_back(point);
}

void StatsChart::makeSmooth(const QString& name)
{
    m_categories[name].smooth = true;
}

void StatsChart::setAutoHorizontalView()
{
    m_autoX = true;
}

void StatsChart::setHorizontalView(double origin, double size)
{
    m_autoX = false;
    m_xOrigin = origin;
    m_xSize = size;
    if (m_batch == 0)
        endBatch();
}

void StatsChart::setVerticalView(double origin, double size)
{
    m_yOrigin = origin;
    m_ySize = size;
    if (m_batch == 0)
        endBatch();
}

void StatsChart::setHorizontalDivision(double units)
{
    m_division = units;
    if (m_batch == 0)
        endBatch();
}

void StatsChart::animatePoints(double seconds)
{
    m_animationMs = int(std::lround(seconds * 1000));
}

const StatsChart::Category* StatsChart::category(const QString& name) const
{
    const auto found = m_categories.find(name);
    // Null for an unknown name. The pointer stays valid when other categories are added, as map
    // entries do not move.
    return found == m_categories.end() ? nullptr : &found->second;
}

std::pair<double, double> StatsChart::shownRange() const
{
    // A set view of zero or negative size is ignored, and the points decide the range.
    if (!m_autoX && m_xSize > 0)
        return {m_xOrigin, m_xOrigin + m_xSize};
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const auto& [name, category] : m_categories)
        for (const Point& p : category.points) {
            low = std::min(low, p.x);
            high = std::max(high, p.x);
        }
    // The limits are still crossed only when there was no point to narrow them; the axis then
    // shows its first day.
    if (low > high)
        return {0, kSecondsPerDay};
    if (high - low < 1) // one moment: a day around it
        return {low - kSecondsPerDay / 2, high + kSecondsPerDay / 2};
    return {low, high};
}

QDateTime StatsChart::xMin() const
{
    return toQDateTime(shownRange().first);
}

QDateTime StatsChart::xMax() const
{
    return toQDateTime(shownRange().second);
}

int StatsChart::tickCount() const
{
    // One label per main division, and always the two ends; more than five would run together
    // on a phone's width.
    constexpr int kMostLabels = 5;
    const auto [low, high] = shownRange();
    if (m_division <= 0)
        return 3;
    // Seven days with a division of one day would give 8 labels and is cut to 5; half a day gives
    // 1 and is raised to 2.
    return std::clamp(int((high - low) / m_division) + 1, 2, kMostLabels);
}

QString StatsChart::dateFormat() const
{
    const auto [low, high] = shownRange();
    if (high - low < 2 * kSecondsPerDay)
        return QStringLiteral("d MMM hh:mm");
    // The limit lies above 365 days, so a full year still shows day and month.
    if (high - low < 400 * kSecondsPerDay)
        return QStringLiteral("d MMM");
    return QStringLiteral("MMM yyyy");
}

bool StatsChart::empty() const
{
    // Also true when there are no categories at all.
    return std::all_of(
        m_categories.begin(), m_categories.end(), [](const auto& entry) { return entry.second.points.empty(); });
}

QVariantList StatsChart::pointsOf(const QString& name) const
{
    QVariantList points;
    // An unknown name gives an empty list. Points use the same conversion as xMin and xMax, so
    // they line up with the axis.
    if (const Category* c = category(name))
        for (const Point& p : c->points)
            points.push_back(QPointF(double(toQDateTime(p.x).toMSecsSinceEpoch()), p.y));
    return points;
}

bool StatsChart::isSmooth(const QString& name) const
{
    const Category* c = category(name);
    return c && c->smooth;
}

} // namespace vellomar
