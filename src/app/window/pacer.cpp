#include "app/window/pacer.h"

#include "stage/clock.h"

namespace app {
namespace {

constexpr base::Millis kMostCaughtUp = 4 * stage::Clock::kFrame;
/// Timers that tick faster than this are served in batches.
constexpr base::Millis kShortestTimerSleep = 4ms;

}  // namespace

base::Millis Pacer::advance(base::Millis now) {
    const base::Millis elapsed = now - std::exchange(advanced_, now);
    const auto planned = std::exchange(planned_, base::Millis(0));
    return planned ? std::min(elapsed, *planned + kMostCaughtUp) : elapsed;
}

bool Pacer::claimPaint(base::Millis now, base::Millis refreshInterval) {
    if (now < nextPaint_) return false;
    // Counted from when this one was due, so that waking a little late does not lower the rate.
    const bool inStep = now - nextPaint_ < refreshInterval / 2;
    nextPaint_ = (inStep ? nextPaint_ : now) + refreshInterval;
    return true;
}

std::optional<base::Millis> Pacer::sleep(base::Millis now, const Outlook& outlook) {
    planned_.reset();
    const auto wakeAfter = [this](base::Millis span) {
        planned_ = std::clamp(planned_.value_or(span), {}, std::max(span, {}));
    };
    if (outlook.untilDue) wakeAfter(std::max(*outlook.untilDue, kShortestTimerSleep));
    if (outlook.changing) wakeAfter(nextPaint_ - advanced_);
    if (outlook.expecting) wakeAfter(stage::Clock::kFrame);
    if (!planned_) return std::nullopt;
    return std::max(advanced_ + *planned_ - now, base::Millis(0));
}

}  // namespace app
