/*
 * Declares a screen whose one button leads to the choice of mode.
 */
#pragma once

#include "shell/screen.h"

namespace shell {

class TitleScreen final : public Screen {
public:
    explicit TitleScreen(GameRoot& root);

private:
    void goHandler();
};

}  // namespace shell
