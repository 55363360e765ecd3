#pragma once

#include <boost/describe.hpp>

#include <cstdint>

namespace vellomar {

// Sent as numbers; some answers give them as names, which the reader also accepts.

enum class CardSelection : std::int32_t { NONE = 0, RANDOM = 1, NUMBERED = 2, FACE = 3, SUITS = 4 };
BOOST_DESCRIBE_ENUM(CardSelection, NONE, RANDOM, NUMBERED, FACE, SUITS)

enum class Suit : std::int32_t { NONE = 0, HEART = 1, CLUB = 2, DIAMOND = 3, SPADE = 4 };
BOOST_DESCRIBE_ENUM(Suit, NONE, HEART, CLUB, DIAMOND, SPADE)

enum class PhoneType : std::int32_t { NONE = 0, IPHONE = 1, ANDROID = 2 };
BOOST_DESCRIBE_ENUM(PhoneType, NONE, IPHONE, ANDROID)

} // namespace vellomar
