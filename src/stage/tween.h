#pragma once

#include <functional>
#include <optional>

#include <QEasingCurve>

#include "base/time.h"

namespace stage {

/// Moves a node's properties from where they are to the values given. A later tween takes over the properties it
/// names; one that has lost all of them ends without `done`. Tweens die with their node.
struct Tween {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> alpha;
    base::Millis time = 1s;
    QEasingCurve::Type ease = QEasingCurve::Linear;
    /// Told the eased progress, 0 to 1, at every step: for whatever is not a property.
    std::function<void(double)> step;
    std::function<void()> done;
};

}  // namespace stage
