#pragma once

#include "career/records/car_spec.h"
#include "career/rgb.h"
#include "stage/node.h"

namespace racing {

/// A car that lines up for a race.
struct Entrant {
    career::CarSpec spec;
    career::Rgb colour;                    ///< of its body, for its marker on the race-length bar
    std::unique_ptr<stage::Node> drawing;  ///< its side view, fitted and painted
    bool turbo = false;                    ///< only heard; like the nitrous, it counts for the player's car alone
    bool nitrous = false;
};

}  // namespace racing
