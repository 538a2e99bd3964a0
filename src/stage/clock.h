#pragma once

#include <functional>
#include <map>
#include <optional>

#include "base/signal.h"
#include "base/time.h"

namespace stage {

/// The game's time. It moves only when told to: by the wall clock in a window, as fast as possible in a test.
class Clock {
public:
    static constexpr int kFramesPerSecond = 30;
    static constexpr base::Millis kFrame{1000.0 / kFramesPerSecond};

    /// Time since the start. Inside a timer or a frame it is the moment that was due, not the moment it was served.
    base::Millis now() const { return now_; }

    base::Connection after(base::Millis delay, std::function<void()> action);
    /// Fires every tick that is due, however short the interval.
    base::Connection every(base::Millis interval, std::function<void()> action);
    /// Fires on each of the game's 30 frames a second, in the order of registration.
    base::Connection everyFrame(std::function<void()> action);

    /// Runs everything that is due up to `moment`, in order.
    void advanceTo(base::Millis moment);
    /// When the next timer or frame listener is due; nothing when the game may sleep until it is touched.
    std::optional<base::Millis> nextDue();

    /// After each timer and each frame listener has returned.
    base::Signal<> served;

private:
    struct Timer : base::Connection::Link {
        std::function<void()> action;
        std::optional<base::Millis> interval;
    };
    /// Whole microseconds, so that moments reached by different sums compare equal.
    using Tick = std::int64_t;

    base::Connection schedule(base::Millis delay, std::optional<base::Millis> interval, std::function<void()> action);
    Tick nextFrame() const;
    void dropDead();
    void runTimer();
    void runFrame();

    base::Millis now_{0};
    std::int64_t frames_ = 0;
    std::multimap<Tick, std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Timer>> frameListeners_;
};

}  // namespace stage
