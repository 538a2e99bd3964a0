#include "stage/clock.h"

namespace stage {
namespace {

constexpr std::int64_t kTicksPerSecond = 1'000'000;

std::int64_t toTick(base::Millis moment) {
    return std::llround(moment.count() * 1000);
}

base::Millis toMoment(std::int64_t tick) {
    return base::Millis(static_cast<double>(tick) / 1000);
}

}  // namespace

base::Connection Clock::after(base::Millis delay, std::function<void()> action) {
    return schedule(std::max(delay, base::Millis(0)), std::nullopt, std::move(action));
}

base::Connection Clock::every(base::Millis interval, std::function<void()> action) {
    interval = std::max(interval, toMoment(1));
    return schedule(interval, interval, std::move(action));
}

base::Connection Clock::everyFrame(std::function<void()> action) {
    // Frames are not counted while nobody listens.
    dropDead();
    if (frameListeners_.empty()) frames_ = std::max(frames_, (toTick(now_) + 1) * kFramesPerSecond / kTicksPerSecond);

    auto listener = std::make_shared<Timer>();
    listener->action = std::move(action);
    frameListeners_.push_back(listener);
    return base::Connection(listener);
}

base::Connection Clock::schedule(base::Millis delay, std::optional<base::Millis> interval,
                                 std::function<void()> action) {
    auto timer = std::make_shared<Timer>();
    timer->action = std::move(action);
    timer->interval = interval;
    timers_.emplace(toTick(now_ + delay), timer);
    return base::Connection(timer);
}

void Clock::advanceTo(base::Millis moment) {
    for (auto due = nextDue(); due && toTick(*due) <= toTick(moment); due = nextDue()) {
        now_ = std::max(now_, *due);
        if (!timers_.empty() && timers_.begin()->first == toTick(*due)) {
            runTimer();
        } else {
            runFrame();
        }
    }
    now_ = std::max(now_, moment);
}

std::optional<base::Millis> Clock::nextDue() {
    dropDead();
    std::optional<Tick> due;
    if (!timers_.empty()) due = timers_.begin()->first;
    if (!frameListeners_.empty()) due = std::min(due.value_or(nextFrame()), nextFrame());
    if (!due) return std::nullopt;
    return toMoment(*due);
}

Clock::Tick Clock::nextFrame() const {
    return (frames_ + 1) * kTicksPerSecond / kFramesPerSecond;
}

void Clock::dropDead() {
    while (!timers_.empty() && !timers_.begin()->second->live) timers_.erase(timers_.begin());
    std::erase_if(frameListeners_, [](const auto& listener) { return !listener->live; });
}

void Clock::runTimer() {
    const auto timer = timers_.begin()->second;
    timers_.erase(timers_.begin());
    if (timer->interval) {
        timers_.emplace(toTick(now_ + *timer->interval), timer);
    } else {
        timer->live = false;
    }
    timer->action();
    served();
}

void Clock::runFrame() {
    ++frames_;
    const auto listeners = frameListeners_;
    for (const auto& listener : listeners) {
        if (!listener->live) continue;
        listener->action();
        served();
    }
}

}  // namespace stage
