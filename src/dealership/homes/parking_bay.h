#pragma once

#include "career/career.h"
#include "stage/node.h"

namespace dealership {

/// One parking place in its home's picture: the car that stands there, or the mark of a free spot.
class ParkingBay final : public stage::Node {
public:
    ParkingBay(const career::Career& career, const career::ParkingPlace& place);

    /// Tells the slot of the car.
    base::Signal<int> carPressed;
};

}  // namespace dealership
