#pragma once

#include "synth/samples.h"

/// The drum kit. Each drum is a Voice; only the tom minds the pitch, and only the riser the length.
namespace sound::drums {

Samples kick(double hertz, double seconds);
Samples snare(double hertz, double seconds);
Samples clap(double hertz, double seconds);
Samples tom(double hertz, double seconds);
Samples closedHat(double hertz, double seconds);
Samples openHat(double hertz, double seconds);
Samples shaker(double hertz, double seconds);
Samples crash(double hertz, double seconds);
/// A swell of noise that leads into the next section.
Samples riser(double hertz, double seconds);

}  // namespace sound::drums
