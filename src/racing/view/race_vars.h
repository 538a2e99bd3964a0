#pragma once

namespace racing {

/// All that the race tells its view. The race writes it, and the view reads it once a frame.
struct RaceVars {
    double velocity = 0;  ///< in km/h, which the view takes as units a frame
    double opponent_velocity = 0;
    bool engineStarted = false;  ///< until then nothing moves
    bool engineBlown = false;
    bool nos = false;
    bool wheelSmoke = false;
};

}  // namespace racing
