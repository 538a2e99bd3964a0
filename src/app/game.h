#pragma once

#include "shell/game_root.h"

namespace app {

/// The whole game, with no window: whoever runs it feeds it input and time, and shows its stage.
class Game {
public:
    Game(platform::Services& services, std::uint32_t seed);

    shell::GameRoot& root() { return root_; }
    stage::Stage& stage() { return root_.stage(); }

    /// Lets time pass for timers, frames, tweens and sounds alike.
    void advance(base::Millis span);
    /// When, on the stage's clock, the next timer, frame or end of a sound is due.
    std::optional<base::Millis> nextDue();

private:
    platform::Audio& audio_;
    shell::GameRoot root_;
};

}  // namespace app
