#pragma once

#include <optional>

#include "base/time.h"

namespace app {

/// Decides how the game's time follows the wall clock, when to repaint and how long to sleep. It reads no clock itself.
class Pacer {
public:
    /// What the game is waiting for.
    struct Outlook {
        std::optional<base::Millis> untilDue;  ///< its next timer, frame or end of a sound
        bool changing = false;                 ///< its picture is out of date or in motion, and can be seen
        bool expecting = false;                ///< a service may answer at any moment
    };

    /// How far to advance the game at `now`. Lateness is caught up by a few frames at most; the rest is dropped, so the
    /// game pauses where the machine stalled.
    base::Millis advance(base::Millis now);
    /// Whether a repaint may be made at `now`. If so, it is taken as made.
    bool claimPaint(base::Millis now, base::Millis refreshInterval);
    /// How long to sleep from `now`; nothing for as long as nobody touches the game.
    std::optional<base::Millis> sleep(base::Millis now, const Outlook& outlook);

private:
    base::Millis advanced_{0};
    base::Millis nextPaint_{0};
    /// The sleep that was planned at the last advance.
    std::optional<base::Millis> planned_ = base::Millis(0);
};

}  // namespace app
