#include "UtilsClasses/BadWordFilter.h"

#include <gtest/gtest.h>

namespace vellomar {
namespace {

TEST(BadWordFilter, MasksListedWordsStandingAloneInAnyCaseAndNothingElse)
{
    const BadWordFilter filter({QStringLiteral("shit"), QStringLiteral("ass")});
    const std::pair<const char*, const char*> cases[] = {
        {"shit happens", "**** happens"},
        {"Oh SHIT!", "Oh ****!"},
        {"shit, shit", "****, ****"},
        {"a class act", "a class act"}, // inside a word
        {"ass-kicking", "***-kicking"}, // a hyphen ends a word
        {"passé", "passé"},
        {"Straße ass über", "Straße *** über"},
        {"", ""},
    };
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(filter.replaceAll(std::string(text)), masked) << text;
    EXPECT_EQ(BadWordFilter().replaceAll(std::string("Fuck this")), "**** this") << "the game's own list";
}

} // namespace
} // namespace vellomar
