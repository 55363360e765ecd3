// Text limits count characters in every script, and a clipped text never ends inside a character.

#include "DataStructs/TextLimits.h"

#include <gtest/gtest.h>

namespace vellomar {
namespace {

struct Sample {
    const char* name;
    std::string text;
    std::size_t characters;
};

const Sample kSamples[] = {
    {"Latin", "Anna", 4},
    {"Cyrillic", "\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0", 4}, // Анна
    {"CJK", "\xE5\xAE\x89\xE5\xA8\x9C", 2}, // 安娜
    {"emoji", "\xF0\x9F\x83\x8F\xF0\x9F\x83\x8F", 2}, // two playing-card jokers
    {"stray bytes", "a\x80\xC3", 3}, // each broken byte is one
    {"cut sequence", "\xE5\xAE", 2},
};

TEST(TextLimits, CountsCharactersAndClipsBetweenThem)
{
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.name);
        EXPECT_EQ(textLength(sample.text), sample.characters);
        for (std::size_t limit = 0; limit <= sample.characters + 1; ++limit) {
            const std::string clipped = clipText(sample.text, limit);
            EXPECT_EQ(textLength(clipped), std::min(limit, sample.characters));
            EXPECT_EQ(sample.text.substr(0, clipped.size()), clipped);
        }
    }
}

} // namespace
} // namespace vellomar
