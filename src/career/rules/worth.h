#pragma once

#include "career/records/user_car.h"

namespace career {

/// What a coin of a car's price is worth when the car is turned back into cash.
inline constexpr double kCashPerCoinPaid = 320;

/// The price paid for a car and for its engine upgrades, in dollars.
double fullWorth(const UserCar& car);

}  // namespace career
