// The filter that every typed name, caption and chat line passes before others see it.

#include "UtilsClasses/BadWordFilter.h"

#include <gtest/gtest.h>

namespace vellomar {
namespace {

TEST(BadWordFilter, ReplacesWholeListedWordsInAnyCaseAndNothingElse)
{
    struct Case {
        const char* typed;
        const char* sent;
    };
    // Punctuation, a hyphen, brackets and a line break all end a word, so shit-shit gives two
    // replacements. A letter on either side, ü included, makes it another word: ünshit and
    // damnation pass unchanged. The replaced words here all have four letters, so these cases
    // leave other lengths open.
    const Case cases[] = {
        {"well damn", "well ****"},
        {"DAMN it, Damn!", "**** it, ****!"},
        {"shit-shit", "****-****"},
        {"(crap)", "(****)"},
        {"a classic Scunthorpe assassin", "a classic Scunthorpe assassin"},
        {"damnation and crappy dicks", "damnation and crappy dicks"},
        {"", ""},
        {"no bad words here", "no bad words here"},
        {"Ärger, shit über alles", "Ärger, **** über alles"},
        {"shit", "****"},
        {"ünshit shitü", "ünshit shitü"},
        {"fuck\nyou", "****\nyou"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(replaceBadWords(std::string(c.typed)), c.sent) << c.typed;
}

} // namespace
} // namespace vellomar
