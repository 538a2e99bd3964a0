#pragma once

#include "career/career.h"
#include "shell/game_root.h"

namespace workshop {

/// Shows how to enter the contest. A press on the instructions closes them and opens the mail.
void showContestInstructions(shell::GameRoot& root, const career::Profile& profile);

}  // namespace workshop
