#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>

#include <QDir>

#include "platform/audio_output.h"
#include "platform/channel.h"

namespace platform {

/// Plays sounds by name. Positions and ends follow the game's clock alone, so the game runs the same without a device.
class Audio {
public:
    static constexpr int kForever = std::numeric_limits<int>::max();

    /// The sound NAME is the file NAME.wav in `folder`. Without an `output` nothing is heard.
    explicit Audio(const QString& folder, std::unique_ptr<AudioOutput> output = nullptr);
    ~Audio();

    /// A sound that cannot be read is logged, and ends at once.
    Channel play(const std::string& name, const PlayOptions& options = {});
    base::Millis length(const std::string& name) { return sound(name).length(); }
    void stopAll();

    base::Millis now() const { return now_; }
    /// Ends, in order, the sounds that are over by `moment`. A sound started by another's end starts at that end.
    void advanceTo(base::Millis moment);
    /// When the next sound ends.
    std::optional<base::Millis> nextDue() const;

    /// The name of each sound as it is started.
    base::Signal<const std::string&> started;

private:
    friend class Channel;

    const SoundFile& sound(const std::string& name);
    std::shared_ptr<Playback> firstToEnd() const;
    void stop(Playback& playback);
    void retire(Playback& playback);
    void setVolume(Playback& playback, double volume);

    QDir folder_;
    std::unique_ptr<AudioOutput> output_;
    std::map<std::string, SoundFile> sounds_;
    std::vector<std::shared_ptr<Playback>> playing_;
    base::Millis now_{0};
    Voice lastVoice_ = 0;
};

}  // namespace platform
