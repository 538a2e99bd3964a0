/*
 * Feeds the pacer made-up times and checks how long it lets the caller sleep, how much elapsed
 * time it passes on and how often it claims a paint.
 */
#include "app/window/pacer.h"

#include <gtest/gtest.h>

#include "stage/clock.h"

namespace app {
namespace {

TEST(Pacer, SleepsAsLongAsItMayAndDropsOnlyTheTimeOfAStall) {
    Pacer pacer;
    EXPECT_EQ(pacer.sleep(0ms, {}), std::nullopt);
    EXPECT_EQ(pacer.advance(60s), 60s) << "a still screen's time counts in full";

    EXPECT_EQ(pacer.sleep(60s + 200ms, {.untilDue = 1200ms}), 1000ms);
    EXPECT_EQ(pacer.advance(61s + 250ms), 1250ms);

    pacer.sleep(61s + 250ms, {.untilDue = 10ms});
    // Of the 8.75 s gap, the 10 ms asked for and four frames count; the rest is dropped.
    EXPECT_EQ(pacer.advance(70s), 10ms + 4 * stage::Clock::kFrame);

    EXPECT_LT(pacer.sleep(70s, {.untilDue = 5s, .expecting = true}).value(), 50ms);
}

TEST(Pacer, RepaintsMotionAtTheDisplaysRateThoughTimersWakeItLate) {
    Pacer pacer;
    int paints = 0;
    for (base::Millis now = 0ms; now < 10s;) {
        pacer.advance(now);
        paints += pacer.claimPaint(now, 1s / 60.0);
        // Waking 1.5 ms late must not cost paints: 10 s at 60 a second still gives 600.
        now += pacer.sleep(now, {.untilDue = 1ms, .changing = true}).value() + 1.5ms;
    }
    EXPECT_NEAR(paints, 600, 1);
}

}  // namespace
}  // namespace app
