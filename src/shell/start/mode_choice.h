#pragma once

namespace shell {

enum class Mode { Tweak, Career };

/// Handed from the mode screen to the loading screen.
struct ModeChoice {
    Mode modeSelected = Mode::Tweak;
};

}  // namespace shell
