#pragma once

#include "synth/samples.h"

namespace sound {

/// The career's music: night-drive synthwave in D minor, 104 beats a minute.
Channels sodiumLights();

/// Tweak mode's music: swung garage funk in E, 122 beats a minute.
Channels freshPaint();

}  // namespace sound
