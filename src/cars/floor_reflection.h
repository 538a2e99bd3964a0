#pragma once

#include "stage/node.h"

namespace cars {

/// Mirrors whichever view `holder` shows in a polished floor, fading with depth. The reflection becomes the holder's
/// sibling, just beneath it, so the holder needs a parent. It follows every change of place, view, look and car.
/// (The shadow under a car is part of its drawings.)
stage::Node& addFloorReflection(stage::Node& holder, double strength = 0.3);

}  // namespace cars
