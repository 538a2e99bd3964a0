#pragma once

#include "synth/samples.h"

/// What the engine does, from the turn of the key to its last breath.
namespace sound::driving {

Samples start();
Samples idle();
Samples revUp();
Samples revDown();
Samples revLimiter();

/// The sweeps pass through the same revs in opposite order, so the race can cross from one to the other anywhere.
Samples risingSweep();
Samples fallingSweep();
Samples flatOut();
Samples coasting();

Samples pullAway();
Samples rollIn();
Samples blowUp();

}  // namespace sound::driving
