#pragma once

#include <cmath>

#include "base/random.h"
#include "base/time.h"

namespace tweak {

/// How long the light stays red: 2 to 6 seconds, in tenths.
inline base::Millis redLightTime(base::Random& random) {
    return random.pick(20, 60) * 100ms;
}

/// In seconds, to the millisecond.
inline double reactionTime(base::Millis green, base::Millis press) {
    return std::round((press - green).count()) / 1000;
}

}  // namespace tweak
