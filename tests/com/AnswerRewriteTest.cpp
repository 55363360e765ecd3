/*
 * Checks the functions that turn enum names in a JSON answer into the numbers the records are read
 * with, and the small writers of numbers and texts for JSON bodies. A table of cases runs through
 * one parameterized test that compares whole strings, so a change outside the targeted value fails
 * as well. Two plain tests then read a rewritten grid back through fromJson and pin the text form
 * of floats and escaped strings.
 */
#include "DataStructs/Records.h"
#include "com/Requests.h"

#include <gtest/gtest.h>

namespace vellomar {
namespace {

struct RewriteCase {
    const char* what;
    std::string (*rewrite)(std::string);
    std::string answer;
    std::string expected;
};

class AnswerRewrite : public ::testing::TestWithParam<RewriteCase> { };

TEST_P(AnswerRewrite, ReplacesOnlyTheMembersValue)
{
    EXPECT_EQ(GetParam().rewrite(GetParam().answer), GetParam().expected);
}

// In the first case FACE stands under two keys, and only the one after card_range may become 3.
// The suit cases also expect the bare array wrapped in an object under "grid", even when it is
// empty.
INSTANTIATE_TEST_SUITE_P(Cases, AnswerRewrite,
    ::testing::Values(RewriteCase {"a game named like a selection", rewriteCardSelection,
                          R"({"name":"FACE","card_range":"FACE"})", R"({"name":"FACE","card_range":3})"},
        RewriteCase {"spaces around the colon", rewriteCardSelection,
            R"([{"card_range" : "SUITS"},{"card_range":"RANDOM"}])", R"([{"card_range" : 4},{"card_range":1}])"},
        RewriteCase {"a number stays", rewriteCardSelection, R"({"card_range":2})", R"({"card_range":2})"},
        RewriteCase {
            "an unknown name stays", rewriteCardSelection, R"({"card_range":"ODD"})", R"({"card_range":"ODD"})"},
        RewriteCase {"the key inside a text", rewriteCardSelection, R"({"name":"\"card_range\":\"FACE\""})",
            R"({"name":"\"card_range\":\"FACE\""})"},
        RewriteCase {"a text ending in a backslash", rewriteCardSelection, R"({"name":"a\\","card_range":"NONE"})",
            R"({"name":"a\\","card_range":0})"},
        RewriteCase {"suits of a grid", rewriteSuit, R"([{"id":1,"suit":"HEART"},{"id":2,"suit":"SPADE"}])",
            R"({"grid":[{"id":1,"suit":1},{"id":2,"suit":4}]})"},
        RewriteCase {
            "a suit NONE is not rewritten", rewriteSuit, R"([{"suit":"NONE"}])", R"({"grid":[{"suit":"NONE"}]})"},
        RewriteCase {"an empty grid", rewriteSuit, "[]", R"({"grid":[]})"},
        RewriteCase {"a device type", rewritePhoneType, R"({"login_name":"ANDROID","device_type":"ANDROID"})",
            R"({"login_name":"ANDROID","device_type":2})"},
        RewriteCase {"an unclosed text", rewritePhoneType, R"({"device_type":"IPH)", R"({"device_type":"IPH)"}),
    [](const auto& param) {
        std::string name;
        // GoogleTest accepts only letters, digits and underscores here, so "a device type" becomes
        // "a_device_type". Descriptions that differ only in punctuation would collide.
        for (const char c : std::string(param.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(AnswerRewrite, RewrittenGridsReadAsRecords)
{
    const CardGrid empty = fromJson<CardGrid>(rewriteSuit("[]"));
    EXPECT_TRUE(empty.grid.empty());
    const CardGrid grid = fromJson<CardGrid>(rewriteSuit(R"([{"id":1,"suit":"HEART"}])"));
    ASSERT_EQ(grid.grid.size(), 1U);
    EXPECT_EQ(grid.grid[0].suit, Suit::HEART);
}

TEST(AnswerRewrite, HandWrittenBodiesWriteNumbersAndTextsAsJson)
{
    // Floats keep at most seven significant digits, so 12.3456789 rounds to 12.34568, and 3.0
    // loses its point.
    EXPECT_EQ(generalNumber(51.5F), "51.5");
    EXPECT_EQ(generalNumber(-0.25F), "-0.25");
    EXPECT_EQ(generalNumber(3.0F), "3");
    EXPECT_EQ(generalNumber(12.3456789F), "12.34568");
    EXPECT_EQ(jsonString("a\"b\\c\n"), R"("a\"b\\c\n")");
}

} // namespace
} // namespace vellomar
