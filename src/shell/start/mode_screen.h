#pragma once

#include "shell/screen.h"
#include "shell/start/mode_choice.h"

namespace shell {

/// The choice between the sandbox and the career.
class ModeScreen final : public Screen {
public:
    explicit ModeScreen(GameRoot& root);

private:
    void careermodeHandler();
    void choose(Mode mode);
};

}  // namespace shell
