#pragma once

#include <QThreadPool>

#include "platform/desktop/mixer.h"

namespace platform {

/// The machine's audio device. Opening it and loading samples happen on another thread, so no frame waits for them.
/// Without a device it logs one line and stays silent.
class Speaker final : public AudioOutput {
public:
    Speaker();
    ~Speaker() override;

    void start(Voice voice, const SoundFile& sound, const PlayOptions& options) override;
    void setVolume(Voice voice, double volume) override;
    void stop(Voice voice) override;
    void finish(Voice voice) override;

private:
    void post(std::function<void(Mixer&)> command);

    std::unique_ptr<Mixer> mixer_;  ///< the worker's alone
    QThreadPool worker_;
};

}  // namespace platform
