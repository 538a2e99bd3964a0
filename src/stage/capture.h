#pragma once

#include "stage/node.h"

namespace stage {

/// Draws `area` of a node's own coordinates into a new transparent image of `pixels`. The node's own place, colour,
/// opacity and visibility are not applied, and it need not be on a stage.
QImage capture(const Node& node, const QRectF& area, QSize pixels);
/// The same at `scale` pixels a unit.
QImage capture(const Node& node, const QRectF& area, double scale = 1);
/// A node within its own bounds, each side taken to the nearest whole pixel.
QImage snapClip(const Node& node);

}  // namespace stage
