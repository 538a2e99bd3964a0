#pragma once

#include <map>

#include "stage/node.h"

namespace stage {

/// A tween on its way.
struct RunningTween {
    Tween tween;
    std::array<double, 6> from{};
    /// Unset while the node is on no stage.
    std::optional<base::Millis> start;
    base::Connection end;
    bool stopped = false;
};

/// The part of a node that only touched, moving or watched nodes need.
struct Node::Behaviour {
    std::map<Touch, base::Signal<const TouchEvent&>> handlers;
    std::vector<std::shared_ptr<RunningTween>> tweens;
    std::optional<base::Millis> refusingUntil;
};

}  // namespace stage
