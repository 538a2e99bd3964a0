#pragma once

#include "racing/dashboard/final_flag.h"
#include "racing/dashboard/race_length_bar.h"
#include "racing/race/controls.h"
#include "racing/race/countdown.h"
#include "racing/race/line_up.h"
#include "racing/view/race_view.h"
#include "shell/career_screen.h"

namespace racing {

/// One drag race, as the `RaceCard` orders it, from the cold engine to the flag. It leaves a `RaceResult` behind and
/// pays or spends nothing itself.
class RaceScreen : public shell::CareerScreen {
public:
    explicit RaceScreen(shell::GameRoot& root);

private:
    RaceScreen(shell::GameRoot& root, LineUp cars);

    void go();
    void userLoop();
    void opponentLoop();
    void raceOver();

    RaceVars vars_;
    RaceView view_;
    RaceLengthBar& raceLengthMC_;
    stage::Node& fullDashboard_;
    Dashboard& dashboard_;
    Cockpit cockpit_;
    Controls controls_;
    Countdown& start_countdown_;
    FinalFlag& final_flag_;
    std::optional<RacingCar> opponent_;
    double time_ = 0;
    base::Connection viewCheck_;
    base::Connection loops_;
};

}  // namespace racing
