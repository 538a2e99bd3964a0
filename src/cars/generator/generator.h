#pragma once

#include "cars/car.h"

namespace career {
struct Career;
struct CharacterRecord;
}  // namespace career

namespace cars {

/// Where an owned car is shown. It decides which views are made and whether anyone sits in them.
enum class CarDisplayTarget {
    Status,     ///< front, with figures; always the driven car, and the holder flies in
    UserPopup,  ///< front, with figures
    Parts,      ///< all three
    Paint,      ///< all three
    Decals,     ///< all three
    Tweak,      ///< all three
    Showoff,    ///< all three, with figures; the side view stands 100 lower
    Tuning,     ///< the end whose wheels are driven
    Racing,     ///< side, with figures
    Results,    ///< front, with figures
    // The ten parking places, in their order; each shows one view.
    Trailer,
    Apartment1,
    Apartment2,
    House1Place1,
    House1Place2,
    House1Place3,
    House2Place1,
    House2Place2,
    House2Place3,
    House2Place4,
};

/// The target of a parking place from 1 to 10.
constexpr CarDisplayTarget parkingTarget(int place) {
    return static_cast<CarDisplayTarget>(static_cast<int>(CarDisplayTarget::Trailer) + place - 1);
}

/// Empties `holder` and gives it new drawings of the car in `slot`, all visible: dressed from its records, with its
/// plate, decals and figures. An empty slot leaves the holder alone and gives a car without views.
Car loadGeneratedCar(const career::Career& career, int slot, CarDisplayTarget target, stage::Node& holder);

/// Seats the driver, and the passenger while one rides along.
void loadCharacter(const Car& car, const career::CharacterRecord& people);

}  // namespace cars
