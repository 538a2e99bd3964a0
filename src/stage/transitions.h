#pragma once

#include "stage/node.h"

namespace stage {

// Canned ways for a node to arrive. Each shows the node and ends where the node stood; starting one again before it
// has ended starts it afresh.

/// Grows from nothing about its origin.
void zoomIn(Node& node, base::Millis time = 1s, QEasingCurve::Type ease = QEasingCurve::OutQuint);
/// Fades in, flares white and settles, like a photograph being taken.
void photoFlash(Node& node, base::Millis time = 1s, QEasingCurve::Type ease = QEasingCurve::Linear);
/// Flies in from beyond the stage's left edge.
void flyIn(Node& node, base::Millis time = 1s, QEasingCurve::Type ease = QEasingCurve::OutQuint);

}  // namespace stage
