#pragma once

#include "shell/career_screen.h"

namespace shell {

/// Every goal with its reward, ticked once it is awarded.
class GoalsScreen : public CareerScreen {
public:
    explicit GoalsScreen(GameRoot& root);

private:
    void addTally();
};

}  // namespace shell
