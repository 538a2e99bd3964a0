/*
 * Moves a clock forward by hand and checks which callbacks run and when. One advanceTo serves what
 * falls due up to and including its target, and during each callback the clock reads that
 * callback's own moment.
 */
#include "stage/clock.h"

#include <gmock/gmock.h>

namespace stage {
namespace {

using testing::ElementsAre;

TEST(Clock, ServesTimersAndFramesInOrderAtTheirOwnMoments) {
    Clock clock;
    std::vector<std::pair<char, long>> served;
    const auto note = [&](char who) {
        // The letter is copied because the parameter is gone by the time the callback runs.
        return [&, who] { served.emplace_back(who, std::lround(clock.now().count())); };
    };
    const auto frames = clock.everyFrame(note('f'));
    const auto once = clock.after(50ms, note('o'));
    const auto repeating = clock.every(40ms, note('r'));

    clock.advanceTo(100ms);

    using Served = std::pair<char, long>;
    // Frames come 30 to a second, at 33.3, 66.7 and 100 ms before rounding.
    EXPECT_THAT(served, ElementsAre(Served{'f', 33}, Served{'r', 40}, Served{'o', 50}, Served{'f', 67}, Served{'r', 80},
                                    Served{'f', 100}));
    EXPECT_FALSE(once.connected());
}

TEST(Clock, FiresEveryTickOfAShortTimerUntilItStopsItself) {
    Clock clock;
    int ticks = 0;
    // Declared ahead of the callback, which needs it to cut its own connection.
    base::Connection timer;
    timer = clock.every(1ms, [&] {
        if (++ticks == 700) timer.disconnect();
    });
    clock.advanceTo(1s);
    EXPECT_EQ(ticks, 700);
    EXPECT_FALSE(clock.nextDue());
}

TEST(Clock, DoesNotCatchUpFramesThatNobodyListenedTo) {
    Clock clock;
    clock.advanceTo(60s);
    int frames = 0;
    const auto listener = clock.everyFrame([&] { ++frames; });
    clock.advanceTo(61s);
    // A backlog from the first minute would bring the count to about 1830.
    EXPECT_EQ(frames, 30);
}

}  // namespace
}  // namespace stage
