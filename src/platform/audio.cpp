/*
 * Keeps the timing of sounds on the game's clock and passes commands to an optional output. `play`
 * computes when a sound will end and hands out a channel that shares its playback record;
 * `advanceTo` moves the clock from end to end and fires the end signals. A record stays in
 * `playing_` until it is stopped or ends, and `retire` then cuts its link to this object.
 */
#include "platform/audio.h"

#include "base/log.h"
#include "platform/playback.h"

namespace platform {

Audio::Audio(const QString& folder, std::unique_ptr<AudioOutput> output)
    : folder_(folder), output_(std::move(output)) {}

Audio::~Audio() {
    // Channels may outlive this object; stopping each sound clears the pointer they would call
    // through.
    stopAll();
}

Channel Audio::play(const std::string& name, const PlayOptions& options) {
    const SoundFile& file = sound(name);
    const PlayOptions held{.loops = std::max(options.loops, 1),
                           .start = std::clamp(options.start, base::Millis(0), file.length()),
                           .volume = std::clamp(options.volume, 0.0, 1.0)};

    const auto playback = playing_.emplace_back(std::make_shared<Playback>());
    playback->audio = this;
    playback->voice = ++lastVoice_;
    playback->length = file.length();
    // The top may lie in the past. At 1000, a sound of 500 started at 300 with 2 loops has its top
    // at 700 and its end at 1700.
    playback->top = now_ - held.start;
    playback->end = playback->top + file.length() * held.loops;
    playback->volume = held.volume;

    // A sound with nothing left to play never reaches the output, but still ends through
    // `advanceTo`.
    if (output_ && playback->end > now_) output_->start(playback->voice, file, held);
    started(name);
    return Channel(playback);
}

void Audio::stopAll() {
    while (!playing_.empty()) stop(*playing_.back());
}

void Audio::advanceTo(base::Millis moment) {
    // A sound of no length that is started by an end waits for the next call, or a chain of them would never let go.
    const Voice lastBefore = lastVoice_;
    for (auto next = firstToEnd(); next && next->end <= moment; next = firstToEnd()) {
        // Holds back a sound that was started during this call and is already over.
        if (next->voice > lastBefore && next->end <= now_) break;
        // The clock stands at the end itself while listeners run, so a follow-up sound starts
        // there and not at `moment`.
        now_ = std::max(now_, next->end);
        if (output_) output_->finish(next->voice);
        // Retired before the signal, so listeners find the channel no longer playing. `next` keeps
        // the record alive once it has left the list.
        retire(*next);
        next->ended();
    }
    now_ = std::max(now_, moment);
}

std::optional<base::Millis> Audio::nextDue() const {
    const auto next = firstToEnd();
    // A held-back sound may have an end before the clock; it is reported as due now.
    return next ? std::optional(std::max(next->end, now_)) : std::nullopt;
}

const SoundFile& Audio::sound(const std::string& name) {
    const auto [entry, added] = sounds_.try_emplace(name);
    // A failed read is stored as an empty sound, so the file is tried and logged only once.
    if (added) {
        const QString path = folder_.filePath(QString::fromStdString(name) + ".wav");
        const std::optional<SoundFile> file = SoundFile::open(path);
        if (!file) qCWarning(trace) << "Cannot read the sound" << path;
        entry->second = file.value_or(SoundFile{});
    }
    return entry->second;
}

std::shared_ptr<Playback> Audio::firstToEnd() const {
    // Of equal ends the first in the list wins, so sounds that end together end in the order they
    // were started.
    const auto first = std::ranges::min_element(playing_, {}, [](const auto& playback) { return playback->end; });
    return first == playing_.end() ? nullptr : *first;
}

// Does not fire `ended`; that belongs to sounds that run out.
void Audio::stop(Playback& playback) {
    if (output_) output_->stop(playback.voice);
    retire(playback);
}

void Audio::retire(Playback& playback) {
    playback.lastPosition = playback.positionAt(now_);
    playback.audio = nullptr;
    // Comes last, as it may release the final reference to `playback`.
    playing_.erase(std::ranges::find(playing_, &playback, [](const auto& kept) { return kept.get(); }));
}

void Audio::setVolume(Playback& playback, double volume) {
    playback.volume = std::clamp(volume, 0.0, 1.0);
    if (output_) output_->setVolume(playback.voice, playback.volume);
}

}  // namespace platform
