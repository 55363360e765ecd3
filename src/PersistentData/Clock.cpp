/*
 * Converts between Qt date-times and tick counts by handling whole days and the time within the
 * day separately, without shifting between time zones.
 */
#include "PersistentData/Clock.h"

namespace vellomar {

namespace {
constexpr std::int64_t kTicksPerDay = 864'000'000'000;
constexpr std::int64_t kTicksPerMs = 10'000;
constexpr qint64 kFirstDay = 1721426; // the Julian day of 0001-01-01
} // namespace

DateTime toDateTime(const QDateTime& when)
{
    const qint64 days = when.date().toJulianDay() - kFirstDay;
    // 0001-01-02 00:00:01 gives 864,000,000,000 + 1,000 * 10,000 = 864,010,000,000 ticks.
    const std::int64_t ticks = days * kTicksPerDay + std::int64_t(when.time().msecsSinceStartOfDay()) * kTicksPerMs;
    return {ticks, when.timeSpec() == Qt::UTC ? DateTimeKind::Utc : DateTimeKind::Local};
}

QDateTime toQDateTime(const DateTime& when)
{
    const QDate date = QDate::fromJulianDay(when.ticks / kTicksPerDay + kFirstDay);
    // Ticks short of a whole millisecond are dropped: 15,000 become 1 ms.
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(when.ticks % kTicksPerDay / kTicksPerMs));
    return QDateTime(date, time, when.kind == DateTimeKind::Utc ? Qt::UTC : Qt::LocalTime);
}

DateTime localNow()
{
    return toDateTime(QDateTime::currentDateTime());
}

} // namespace vellomar
