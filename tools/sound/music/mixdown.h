#pragma once

#include "music/song.h"
#include "synth/samples.h"

namespace sound {

/// Plays `song` as a stereo loop: whatever rings on past its end sounds over its beginning.
Channels mixDown(const Song& song, double hallSeconds);

}  // namespace sound
