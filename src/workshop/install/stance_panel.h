#pragma once

#include "career/session.h"
#include "cars/adjusters.h"
#include "shell/game_root.h"
#include "ui/option_panel.h"

namespace workshop {

/// Ride height and camber. It changes only the drawings; installing the springs keeps what it did.
class StancePanel final : public ui::OptionPanel {
public:
    /// `car` is whichever the screen shows at the time of a press.
    StancePanel(shell::GameRoot& root, const career::Session& session, const cars::Car& car);

private:
    void raiseBody();
    void lowerBody();
    void lean(bool (*step)(const cars::Car&), const char* refusal);

    shell::GameRoot& root_;
    const career::Session& session_;
    const cars::Car& car_;
    cars::RideHeight rideHeight_;
};

}  // namespace workshop
