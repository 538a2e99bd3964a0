#pragma once

#include "cars/view.h"
#include "stage/node.h"

namespace shell {

/// Scales and moves a car's holder so that the middle of that view meets the floor at `floor`.
inline stage::Node& standCar(stage::Node& holder, cars::View view, QPointF floor, double scale) {
    return holder.setScale(scale).moveTo(floor - QPointF(cars::kCentreX, cars::groundY(view)) * scale);
}

}  // namespace shell
