/*
 * Looks up and removes cars by slot; slots count from 1, the arrays behind them from 0.
 */
#include "career/career.h"

#include <utility>

namespace career {

const OwnedCar* SavedGame::car(int slot) const {
    if (slot < 1 || slot > kSlotCount) return nullptr;
    const auto& parked = cars[static_cast<std::size_t>(slot - 1)];
    return parked ? &*parked : nullptr;
}

OwnedCar* SavedGame::car(int slot) {
    return const_cast<OwnedCar*>(std::as_const(*this).car(slot));
}

void SavedGame::removeCar(int slot) {
    const auto index = static_cast<std::size_t>(slot - 1);
    // The checked `at` comes first: slot 0 wraps to a huge index and throws before anything has
    // changed.
    cars.at(index).reset();
    parking_slots[index] = 0;
    --user_carCount;
    if (user_inCar == slot) user_inCar = 0;
}

}  // namespace career
