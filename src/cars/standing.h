#pragma once

#include "cars/car.h"

namespace cars {

/// Places a view within its parent at `scale`, with the middle of its footprint on `ground`.
inline void stand(stage::Node& drawing, View view, QPointF ground, double scale) {
    drawing.setScale(scale).moveTo(ground - QPointF(kCentreX, groundY(view)) * scale);
}

}  // namespace cars
