#pragma once

#include "shell/career_screen.h"

namespace shell {

/// Where every stay in the career begins, once: it counts the visit and brings up whatever greets the player.
class HubScreen : public CareerScreen {
public:
    explicit HubScreen(GameRoot& root);
};

/// The second loading step: on to the hub, or to the wizard while there is no driver. The dealers' cars cost nothing
/// here, since a drawing is built when it is first seen.
class CareerStartScreen : public Screen {
public:
    explicit CareerStartScreen(GameRoot& root);
};

}  // namespace shell
