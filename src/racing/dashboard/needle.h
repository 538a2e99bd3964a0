#pragma once

#include "stage/node.h"

namespace racing {

inline constexpr double kRPMPerDegree = 34;
inline constexpr int kTopOfDial = 9000;
inline constexpr QPointF kDialCentre{0, -142};

/// Where an engine speed lies on the dial, clockwise from straight up. The needle and every mark go by this.
constexpr double dialAngle(double rpm) {
    return (rpm - kTopOfDial / 2.0) / kRPMPerDegree;
}

/// The tachometer's needle. Its rotation is the engine's speed over `kRPMPerDegree`, so 0 points at the nought.
class Needle : public stage::Node {
public:
    static constexpr double kIdle = 22;
    static constexpr double kFullSweep = 210;

    Needle();

    /// Jumps there, and ends any turn.
    void show(double rpm);
    void turnTo(double degrees, base::Millis time, std::function<void()> done = {});

private:
    void fadeTrail();

    Node* trail_;
};

}  // namespace racing
