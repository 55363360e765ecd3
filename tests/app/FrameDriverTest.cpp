#include "app/FrameDriver.h"

#include <gtest/gtest.h>

#include <limits>

namespace vellomar {
namespace {

// Every step that moves something makes the window draw: a pump faster than the display has
// the renderer fill frames that are never shown.
TEST(FrameDriver, PumpsNoFasterThanTheDisplayShows)
{
    struct Case {
        double rate;
        int ms;
    };
    for (const Case c : {Case {60, 17}, Case {59.94, 17}, Case {50, 20}, Case {62.5, 16}, Case {75, 14}, Case {120, 9},
             Case {144, 7}, Case {240, 5}, Case {1000, 1}, Case {5000, 1}}) {
        SCOPED_TRACE(c.rate);
        const auto interval = FrameDriver::intervalFor(c.rate);
        EXPECT_EQ(interval.count(), c.ms);
        EXPECT_LE(1000.0 / double(interval.count()), c.rate);
    }
    // A display that tells no rate is taken as a usual one.
    for (const double unknown :
        {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(FrameDriver::intervalFor(unknown).count(), 17) << unknown;
}

TEST(FrameDriver, TakesTheRateOfItsDisplay)
{
    Engine engine(1);
    FrameDriver driver(engine);
    EXPECT_EQ(driver.interval().count(), 17); // before any display is known
    driver.setDisplayRate(144);
    EXPECT_EQ(driver.interval().count(), 7);
    driver.setDisplayRate(0);
    EXPECT_EQ(driver.interval().count(), 17);
}

} // namespace
} // namespace vellomar
