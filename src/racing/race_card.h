#pragma once

namespace racing {

enum class RaceMode {
    Practice,  ///< no opponent
    Teams,     ///< against a racer of the roster
    Daily,     ///< the wager race
    Spots,
    Intro,  ///< the first race of all, in the show car
};

/// Which race is to be run. The menus fill in `root.visit<RaceCard>()` and go to `ScreenId::Racing`; it stays as it is
/// afterwards, so that a rematch is the same race again.
struct RaceCard {
    RaceMode raceMode = RaceMode::Practice;
    double race_reward = 0;  ///< the dollars at stake
    int current_racer = 1;   ///< 1 to 60, in a team race
};

/// What came of the last race. The race leaves it in `root.visit<RaceResult>()` and goes to `ScreenId::Results`.
struct RaceResult {
    double race_time = 0;      ///< seconds, to two decimals
    int race_speed = 0;        ///< at the end, in the player's unit
    bool race_winner = false;  ///< practice leaves it as it was
};

}  // namespace racing
