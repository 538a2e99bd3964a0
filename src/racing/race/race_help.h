#pragma once

#include "stage/node.h"

namespace racing {

/// Covers `screen` with the page that explains the controls, until the player presses OK. With a `keyboard` it names
/// the keys too.
void addRaceHelp(stage::Node& screen, bool keyboard, std::function<void()> closed);

}  // namespace racing
