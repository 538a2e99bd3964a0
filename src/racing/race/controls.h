#pragma once

#include <set>

#include "racing/race/cockpit.h"

namespace racing {

/// The starter button, the pedal, the gear lever and the nitrous button, worked by fingers or by keys.
class Controls {
public:
    /// Adds the controls to `fullDashboard`. Without `nitrous` its button is hidden.
    Controls(stage::Node& fullDashboard, Cockpit& cockpit, bool nitrous);

    /// Lets the keys of `input` work the controls from now on.
    void takeKeys(stage::Input& input);
    /// Writes its key beside each control.
    void labelKeys();

private:
    void wireStarter();
    void wirePedal();
    void wireLever();
    void key(const stage::KeyEvent& event);

    void workStarter(bool down);
    /// The pedal is down while any finger or the key is on it.
    void workPedal(int finger, bool down);
    void workNitrous(bool down);
    void onShiftDepress(const stage::TouchEvent& event);
    void shift(int gears);

    Cockpit& cockpit_;
    stage::Node& n2o_;
    stage::Node& engine_start_;
    stage::Node& gaspedal_;
    stage::Node& shifter_;
    stage::Node& shifter_swiper_;
    std::set<int> onPedal_;
    std::optional<int> onLever_;
    double shiftPoint1_ = 0;
    double shiftPoint2_ = 0;  ///< outlives its swipe, so a plain tap goes by where the last swipe ended
    base::Connections connections_;
};

}  // namespace racing
