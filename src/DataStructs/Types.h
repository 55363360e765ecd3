#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace vellomar {

/// A JPEG or PNG image, or any other raw byte string; written in JSON as an array of numbers.
using Bytes = std::vector<std::uint8_t>;

/// Whether a date-time is local or universal, as the local files store it.
enum class DateTimeKind : std::int32_t { Unspecified = 0, Utc = 1, Local = 2 };
BOOST_DESCRIBE_ENUM(DateTimeKind, Unspecified, Utc, Local)

/// A date and time as ticks of 100 ns since 0001-01-01 00:00, with its kind. Local files keep it
/// in this form; it has no JSON form and is left out when a record is written as JSON.
struct DateTime {
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    friend bool operator==(const DateTime&, const DateTime&) = default;
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks <=> b.ticks; }
};

} // namespace vellomar
