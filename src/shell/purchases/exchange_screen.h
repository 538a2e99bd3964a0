#pragma once

#include "shell/career_screen.h"

namespace shell {

/// Turns cash into coins, one a press.
class ExchangeScreen : public CareerScreen {
public:
    explicit ExchangeScreen(GameRoot& root);

private:
    void cash2coinsHandler();
    void tossCoin();
};

}  // namespace shell
