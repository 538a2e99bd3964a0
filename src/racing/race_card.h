#pragma once

#include "shell/race_card.h"

namespace racing {

using shell::RaceCard;
using shell::RaceMode;

/// What came of the last race. The race leaves it in `root.visit<RaceResult>()` and goes to `ScreenId::Results`.
struct RaceResult {
    double race_time = 0;      ///< seconds, to two decimals
    int race_speed = 0;        ///< at the end, in the player's unit
    bool race_winner = false;  ///< practice leaves it as it was
};

}  // namespace racing
