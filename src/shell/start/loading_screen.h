#pragma once

#include "shell/screen.h"

namespace shell {

/// Shows a tip for a moment on the way to the chosen mode.
class LoadingScreen final : public Screen {
public:
    explicit LoadingScreen(GameRoot& root);

private:
    void loadingtimerDone();
};

}  // namespace shell
