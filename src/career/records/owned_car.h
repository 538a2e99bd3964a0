#pragma once

#include "career/records/parts_colours.h"
#include "career/records/purchased_parts.h"
#include "career/records/user_car.h"

namespace career {

/// The car in one parking place.
struct OwnedCar {
    UserCar userCar;
    PartsColours partsColours;
    PurchasedParts purchasedParts;

    bool operator==(const OwnedCar&) const = default;
};

}  // namespace career
