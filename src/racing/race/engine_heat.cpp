/*
 * Sets three independent timers when the redline begins, all measured from that moment, so the
 * limits add up to 2, 5.5 and 7.5 seconds, and stopping cancels whichever are left.
 */
#include "racing/race/engine_heat.h"

namespace racing {
namespace {

constexpr base::Millis kHot = 2000ms;
constexpr base::Millis kWarning = kHot + 3500ms;
constexpr base::Millis kBlown = kWarning + 2000ms;

}  // namespace

void EngineHeat::start() {
    timers_ += clock_.after(kHot, [this] { dashboard_.showHeat(Heat::Hot); });
    timers_ += clock_.after(kWarning, [this] { dashboard_.showHeat(Heat::Warning); });
    timers_ += clock_.after(kBlown, [this] { blown(); });
}

void EngineHeat::resetEngineHeat() {
    stop();
    dashboard_.showHeat(Heat::Normal);
}

}  // namespace racing
