#pragma once

#include "base/signal.h"
#include "base/time.h"

namespace platform {

struct Playback;

/// A handle on one playing of a sound. Copies share it and dropping them leaves it playing. An empty channel, like one
/// that has ended, ignores whatever it is told.
class Channel {
public:
    Channel() = default;
    explicit Channel(std::shared_ptr<Playback> playback) : playback_(std::move(playback)) {}

    bool playing() const;
    /// A stopped sound reports no end.
    void stop();
    /// How far into the sound it is, within the present loop; after a stop, where it was stopped.
    base::Millis position() const;
    double volume() const;
    void setVolume(double volume);
    /// Called once, when the last loop has played to its end.
    base::Connection onEnd(std::function<void()> action);

private:
    std::shared_ptr<Playback> playback_;
};

}  // namespace platform
