#pragma once

#include <optional>

#include <QString>

#include "career/enum_array.h"
#include "career/price.h"
#include "career/records/car_spec.h"
#include "career/rgb.h"

namespace career {

/// The engine shop's upgrades. All but nitrous, which is fitted once, come in stages.
enum class EngineCategory {
    TuneUp,
    Intake,
    Cpu,
    Exhaust,
    Fuel,
    Cooling,
    ForcedInduction,
    Internals,
    Clutch,
    Weight,
    Nitrous,
};

/// What a car is, apart from its looks and its spare parts.
struct UserCar {
    QString name;
    Rgb colour;  ///< as it left the dealer
    int modelId = 0;
    int parkingPlace = 0;  ///< 1 to 10
    Price pricePaid;
    EnumArray<EngineCategory, int, indexOf(EngineCategory::Nitrous)> stages;
    bool nitrous = false;
    std::optional<QString> plateText;  ///< kept when the plate is taken off
    bool plateFitted = false;
    CarSpec spec;  ///< its own copy; a stored car that lacks one gets it on loading

    bool operator==(const UserCar&) const = default;
};

}  // namespace career
