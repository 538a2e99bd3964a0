#pragma once

#include "cars/body/coachwork.h"

namespace cars {

/// For the kinds that a body carries: panels, lamps and tint.
int variantCount(PartCategory kind, const Blueprint& car);
Part drawPart(const Coachwork& coach, PartCategory kind, int variant);

/// Where a bumper carries the number plate.
Point platePlace(const Body& body, const Design& bumper);

}  // namespace cars
