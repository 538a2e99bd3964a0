#pragma once

#include "stage/clip.h"

namespace shell {

/// `helpMenu`: what the status bar shows, then where the main menu leads. Its top-left corner is left free for a
/// button.
class HelpPages : public stage::Clip {
public:
    HelpPages();
};

}  // namespace shell
