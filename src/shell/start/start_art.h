#pragma once

#include "stage/node.h"

/// What the title, mode and loading screens have in common.
namespace shell {

/// The city at night, darkened by `dusk`, 0 to 1.
void addCity(stage::Node& screen, double dusk = 0);
/// The game's logo, centred on the stage with its letters' tops at `top`.
stage::Node& addLogo(stage::Node& screen, double top, double scale);

}  // namespace shell
