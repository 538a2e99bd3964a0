#pragma once

#include "shell/sounds.h"
#include "synth/samples.h"

namespace sound {

/// Makes one of the game's sounds, at its level among the others.
Channels make(shell::Sound sound);

}  // namespace sound
