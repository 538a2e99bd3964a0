#pragma once

#include "career/rules/dyno.h"
#include "stage/canvas.h"

namespace workshop {

/// The dyno's printout: power in red and torque in blue over the engine's speed. Its origin is where the axes meet.
class DynoGraph final : public stage::Node {
public:
    DynoGraph(const career::Profile& profile, const career::CarSpec& spec);

    /// Replaces the curves with two new ones, at the origin.
    void beginCurves();
    void plot(const career::DynoSweep& sweep);

private:
    /// Engine speed, and power or torque, to a unit of the graph.
    double xDiff_;
    double yDiff_;
    stage::Canvas* hpCurve_ = nullptr;
    stage::Canvas* torqueCurve_ = nullptr;
};

}  // namespace workshop
