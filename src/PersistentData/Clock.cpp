#include "PersistentData/Clock.h"

namespace vellomar {

DateTime toDateTime(const QDateTime& when)
{
    constexpr std::int64_t kTicksPerDay = 864'000'000'000;
    constexpr std::int64_t kTicksPerMs = 10'000;
    constexpr qint64 kFirstDay = 1721426; // the Julian day of 0001-01-01
    const qint64 days = when.date().toJulianDay() - kFirstDay;
    const std::int64_t ticks = days * kTicksPerDay + std::int64_t(when.time().msecsSinceStartOfDay()) * kTicksPerMs;
    return {ticks, when.timeSpec() == Qt::UTC ? DateTimeKind::Utc : DateTimeKind::Local};
}

DateTime localNow()
{
    return toDateTime(QDateTime::currentDateTime());
}

} // namespace vellomar
