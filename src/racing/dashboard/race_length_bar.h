#pragma once

#include "career/rgb.h"
#include "stage/node.h"

namespace racing {

/// The whole strip in small, with a marker for each car. Its origin is the middle of its top edge.
class RaceLengthBar : public stage::Node {
public:
    /// Without an opponent its marker is hidden.
    RaceLengthBar(career::Rgb player, std::optional<career::Rgb> opponent);

    /// In kilometres.
    void showDistances(double player, double opponent);

private:
    Node* carTrackerOpponent_;
    Node* carTracker_;
};

}  // namespace racing
