#pragma once

#include "racing/dashboard/dashboard.h"
#include "stage/clock.h"

namespace racing {

/// An engine on the redline runs hot, then warns, then blows: 7.5 s in all.
class EngineHeat {
public:
    EngineHeat(stage::Clock& clock, Dashboard& dashboard) : clock_(clock), dashboard_(dashboard) {}

    void start();
    /// Leaves the lamp as it is.
    void stop() { timers_.clear(); }
    void resetEngineHeat();

    base::Signal<> blown;

private:
    stage::Clock& clock_;
    Dashboard& dashboard_;
    base::Connections timers_;
};

}  // namespace racing
