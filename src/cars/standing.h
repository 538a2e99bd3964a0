#pragma once

#include "cars/car.h"

namespace cars {

/// Places a view, or its holder, within its parent at `scale`, with the middle of its footprint on `ground`.
inline stage::Node& stand(stage::Node& drawing, View view, QPointF ground, double scale) {
    return drawing.setScale(scale).moveTo(ground - QPointF(kCentreX, groundY(view)) * scale);
}

}  // namespace cars
