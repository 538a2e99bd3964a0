#pragma once

#include "career/career.h"
#include "cars/car.h"
#include "shell/screen.h"

namespace workshop {

/// A car strapped down on the dyno, with its driven wheels on the rollers.
class RollingRoad final : public shell::Actor {
public:
    RollingRoad(shell::GameRoot& root, const career::Career& career, int slot);

    /// Turns the rollers and the tires, or stops them.
    void setRolling(bool rolling);
    /// Under power a driven front lifts and a driven rear squats.
    void dynoCarMovement(bool accelerating);

private:
    void strapDown(stage::Node& tire, const std::string& side, double outwards);
    void roll();

    stage::Node& bed_;
    stage::Node& holder_;
    cars::Car car_;
    std::vector<stage::Node*> tracks_;
    std::vector<stage::Node*> latches_;
    std::vector<stage::Node*> blurs_;
    base::Connection rolling_;
    bool accelerating_ = false;
};

}  // namespace workshop
