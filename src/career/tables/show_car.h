#pragma once

#include "career/rgb.h"

namespace career {

// The company's show car, which a newcomer drives in the introduction race.
inline constexpr int kShowCarModel = 199;
inline constexpr Rgb kShowCarColour{243, 98, 12};

}  // namespace career
