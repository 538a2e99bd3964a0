#pragma once

#include "synth/envelope.h"
#include "synth/samples.h"

/// The small noises that effects and drums are layered from. Each dies away by itself.
namespace sound {

/// A sine that glides from one pitch to another as it dies: a thump when it falls, a bubble when it rises.
Samples blip(double fromHertz, double toHertz, double decaySeconds);

/// A burst of noise around `hertz`: a click when short, a puff when long.
Samples burst(double hertz, double decaySeconds);

/// Struck metal.
Samples clank(double hertz, double decaySeconds);

/// Rushing air that follows a pitch and a level; the higher the Q, the more it whistles.
Samples whoosh(const Envelope& hertz, const Envelope& level, double q);

}  // namespace sound
