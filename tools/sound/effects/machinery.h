#pragma once

#include "synth/samples.h"

/// Things that hiss, rattle and squeal: the car apart from its engine, and the tools around it.
namespace sound::machinery {

Samples gearChange();
Samples blowOffValve();
Samples tyreSqueal(double seconds);
Samples nitrousSurge();
Samples nitrousHiss();

Samples sprayGun();
Samples fuelPump();
Samples garageDoor();

}  // namespace sound::machinery
