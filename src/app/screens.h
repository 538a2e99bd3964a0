#pragma once

#include "shell/navigator.h"

namespace app {

shell::ScreenTable allScreens();

}  // namespace app
