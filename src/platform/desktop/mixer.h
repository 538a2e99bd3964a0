#pragma once

#include <map>

#include <AL/alc.h>

#include "platform/audio_output.h"

namespace platform {

/// An OpenAL device with the voices that play on it. It may block, so `Speaker` keeps it on a thread of its own.
class Mixer final : public AudioOutput {
public:
    /// Takes over an open device.
    explicit Mixer(ALCdevice* device, const int* contextAttributes = nullptr);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() override;

    bool working() const { return context_ != nullptr; }

    void start(Voice voice, const SoundFile& sound, const PlayOptions& options) override;
    void setVolume(Voice voice, double volume) override;
    void stop(Voice voice) override;
    void finish(Voice voice) override;

private:
    using Buffer = unsigned;
    using Source = unsigned;

    Buffer bufferOf(const SoundFile& sound);
    void dropSilentSources();

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<QString, Buffer> buffers_;
    std::map<Voice, Source> sources_;
};

}  // namespace platform
