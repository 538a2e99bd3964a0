#pragma once

namespace shell {

/// Handed from a home to the workshop: the slot of the parked car whose panel was opened last.
struct PickedCar {
    int user_tempCar = 0;
};

}  // namespace shell
