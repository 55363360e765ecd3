/*
 * Counts and cuts UTF-8 text by code point. Both public functions step with `characterBytes`, so
 * they agree on what a character is, and clipped text never counts more than the limit. A step is
 * at least one byte, so the loops end on malformed text too.
 */
#include "DataStructs/TextLimits.h"

namespace vellomar {

namespace {

/// The length in bytes of the character that starts at `at`: that of a well-formed sequence, else 1.
std::size_t characterBytes(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1
        : lead >= 0xF0 && lead < 0xF8      ? 4
        : lead >= 0xE0                     ? 3
        : lead >= 0xC0                     ? 2
                                           : 1;
    // A sequence cut off by the end counts byte by byte: C3 A9 is one character, a final C3 alone
    // also one.
    if (length == 1 || at + length > text.size())
        return 1;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return 1;
    return length;
}

} // namespace

std::size_t textLength(std::string_view utf8)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < utf8.size(); at += characterBytes(utf8, at))
        ++count;
    return count;
}

std::string clipText(std::string_view utf8, std::size_t limit)
{
    std::size_t at = 0;
    for (std::size_t count = 0; at < utf8.size() && count < limit; ++count)
        at += characterBytes(utf8, at);
    return std::string(utf8.substr(0, at));
}

} // namespace vellomar
