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

}  // namespace career
