#pragma once

#include "shell/career_screen.h"

namespace racing {

/// Covers `screen` with the picture that stands until the race is ready.
stage::Node& addLoadingPicture(stage::Node& screen);

/// The half second before every race. From here until the race is left, the career's interface is hidden.
class RaceLoadingScreen : public shell::CareerScreen {
public:
    explicit RaceLoadingScreen(shell::GameRoot& root);
};

}  // namespace racing
