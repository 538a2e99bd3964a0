#pragma once

#include "tweak/visit.h"

namespace tweak {

/// Stores the design of the model on show, and tells the player whether that worked.
void saveCar(Visit& visit);
/// Puts the stored design on the model on show. Without a usable one nothing changes.
void loadCar(Visit& visit);

}  // namespace tweak
