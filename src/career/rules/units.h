#pragma once

#include "career/career.h"

namespace career {

enum class Quantity { Power, Torque, Weight, Speed };

/// A figure kept in hp, lb-ft, lb or km/h, as the whole number shown in the units that the player chose.
double getUnit(const Profile& profile, Quantity kind, double value);

}  // namespace career
