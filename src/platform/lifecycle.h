#pragma once

#include "base/signal.h"

namespace platform {

/// What happens to the application as a whole. Whoever runs the game, a window or a test, raises these.
struct Lifecycle {
    base::Signal<> activated;
    base::Signal<> deactivated;
    base::Signal<> suspended;
    base::Signal<> exiting;
    base::Signal<> backKey;
};

}  // namespace platform
