/*
 * Lets a caller control one playing of a sound through the record it shares with `Audio`. Once the
 * sound is over, commands do nothing and queries answer from what the record kept.
 */
#include "platform/channel.h"

#include "platform/audio.h"
#include "platform/playback.h"

namespace platform {

bool Channel::playing() const {
    // False both for a channel without a record and for one whose sound was retired.
    return playback_ && playback_->audio != nullptr;
}

void Channel::stop() {
    if (playing()) playback_->audio->stop(*playback_);
}

base::Millis Channel::position() const {
    if (playing()) return playback_->positionAt(playback_->audio->now());
    return playback_ ? playback_->lastPosition : 0ms;
}

double Channel::volume() const {
    return playback_ ? playback_->volume : 0;
}

void Channel::setVolume(double volume) {
    if (playing()) playback_->audio->setVolume(*playback_, volume);
}

base::Connection Channel::onEnd(std::function<void()> action) {
    // A sound that is over will not signal again, so the action is dropped and never run.
    if (!playing()) return {};
    return playback_->ended.connect(std::move(action));
}

}  // namespace platform
