#pragma once

#include "base/signal.h"
#include "platform/audio_output.h"

namespace platform {

class Audio;

/// What `Audio` and the channels share about one playing of a sound.
struct Playback {
    Audio* audio = nullptr;  ///< null once it is over
    Voice voice = 0;
    base::Millis length{0};  ///< of one loop
    base::Millis top{0};     ///< when the first loop would have begun, had it been played from its top
    base::Millis end{0};
    base::Millis lastPosition{0};
    double volume = 1;
    base::Signal<> ended;

    base::Millis positionAt(base::Millis now) const {
        return now >= end ? length : base::Millis(std::fmod((now - top).count(), length.count()));
    }
};

}  // namespace platform
