#pragma once

#include <functional>

#include "synth/samples.h"

namespace sound {

/// A quantity as a function of the time in seconds.
using Control = std::function<double(double)>;

/// Runs a V8 for `seconds`. `load` goes from 0, pedal up, to 1, pedal on the floor.
Samples runEngine(double seconds, const Control& rpm, const Control& load);

}  // namespace sound
