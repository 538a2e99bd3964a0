#pragma once

namespace shell {

enum class RaceMode {
    Practice,  ///< no opponent
    Teams,     ///< against a racer of the roster
    Daily,     ///< the wager race
    Spots,
    Intro,  ///< the first race of all, in the show car
};

/// Which race is to be run. The race menus and the garage fill in `root.visit<RaceCard>()` and go to
/// `ScreenId::Racing`; it stays as it is afterwards, so that a rematch is the same race again.
struct RaceCard {
    RaceMode raceMode = RaceMode::Practice;
    double race_reward = 0;  ///< the dollars at stake
    int current_racer = 1;   ///< 1 to 60, in a team race
    int team_selection = 0;  ///< the team whose roster is shown, from 0
    int atSpot = 1;          ///< the street spot, 1 to 5
};

}  // namespace shell
