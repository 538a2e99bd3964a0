#pragma once

#include "ui/meter.h"

/// What the title, mode and loading screens have in common.
namespace shell {

/// The city at night, darkened by `dusk`, 0 to 1.
void addCity(stage::Node& screen, double dusk = 0);
/// The game's logo, centred on the stage with its letters' tops at `top`.
stage::Node& addLogo(stage::Node& screen, double top, double scale);
/// The backdrop of a wait.
void addLoadingScene(stage::Node& screen);
/// The word "LOADING" and its bar, filled to `share`.
ui::Meter& addLoadingBar(stage::Node& screen, double share);

}  // namespace shell
