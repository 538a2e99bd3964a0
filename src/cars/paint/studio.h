#pragma once

#include "cars/paint/layer.h"
#include "cars/paint/relief.h"

namespace cars {

/// Fills `target` with the reflection of a photographer's studio in `relief`, wherever `mask` is not clear. It is
/// translucent black and white, so it makes any paint beneath it glossy.
void reflectStudio(const Relief& relief, Scratch& mask, Scratch& target);

}  // namespace cars
