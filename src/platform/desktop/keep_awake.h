#pragma once

namespace platform {

/// Asks the desktop not to dim or lock the screen until the process ends. Where nobody listens, nothing happens.
void keepAwake();

}  // namespace platform
