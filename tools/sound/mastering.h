#pragma once

#include "synth/samples.h"

namespace sound {

enum class Playback { Once, Loop };

/// Makes a sound fit to ship: no offset, its loudest tenth of a second at `decibels` RMS, no peak at full scale,
/// and no click at either end. The length stays as it is.
Channels mastered(Channels channels, Playback playback, double decibels);

}  // namespace sound
