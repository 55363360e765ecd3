#pragma once

#include "DataStructs/Types.h"

#include <QDateTime>

#include <functional>

namespace vellomar {

/// The date-time now, for records that note when something happened (never for deciding when
/// something happens: that is frame time). Tests pass a fixed one.
using DateClock = std::function<DateTime()>;

/// A date-time in the record form: ticks of 100 ns since 0001-01-01 in its own time zone.
DateTime toDateTime(const QDateTime& when);

/// The date-time that `toDateTime` gave `when` for.
QDateTime toQDateTime(const DateTime& when);

/// The local time now.
DateTime localNow();

} // namespace vellomar
