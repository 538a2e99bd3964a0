#pragma once

#include "base/log.h"
#include "shell/game_root.h"
#include "tweak/collection.h"

namespace tweak {

inline constexpr auto kStoreName = "ZAVevuRizo";
inline constexpr auto kGasBestKey = "GFU_best";
inline constexpr auto kReactionBestKey = "RT_highscore";
inline constexpr auto kPigeonBestKey = "PP_highscore";

/// What every piece of tweak mode shares, from entering the mode to leaving it.
struct Visit {
    shell::GameRoot& root;
    platform::Store& so;
    Collection collection;
    bool sounds = true;
    bool animations = true;

    /// Silent while sounds are off.
    platform::Channel play(shell::Sound sound, const platform::PlayOptions& options = {}) const {
        return sounds ? root.play(sound, options) : platform::Channel();
    }
    /// For writes that the player is not told about.
    void flush() const {
        if (!so.flush()) qCWarning(trace) << "The designs and bests could not be saved.";
    }
};

}  // namespace tweak
