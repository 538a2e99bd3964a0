#pragma once

#include <cstdint>

#include "platform/sound_file.h"

namespace platform {

struct PlayOptions {
    int loops = 1;          ///< how many times in a row; 0 also plays once
    base::Millis start{0};  ///< where the first time begins; the others begin at the top
    double volume = 1;
};

/// Names one playing of a sound.
using Voice = std::uint64_t;

/// What makes sounds heard. It is only told; nothing in the game waits for it or asks it anything.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void start(Voice voice, const SoundFile& sound, const PlayOptions& options) = 0;
    virtual void setVolume(Voice voice, double volume) = 0;
    virtual void stop(Voice voice) = 0;
    /// The voice is over by the game's clock; what the device has not played of it yet may ring out.
    virtual void finish(Voice voice) = 0;
};

}  // namespace platform
