#pragma once

#include "career/career.h"
#include "stage/node.h"

namespace dealership {

/// A row for each home that has room, with a button for each of its free places.
class ParkingPlan final : public stage::Node {
public:
    ParkingPlan(const QRectF& box, const career::SavedGame& game);

    static double heightFor(const career::SavedGame& game);

    base::Signal<int> placePicked;

private:
    void addRow(const career::Home& home, const career::SavedGame& game);
};

}  // namespace dealership
