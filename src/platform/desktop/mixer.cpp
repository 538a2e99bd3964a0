/*
 * Plays voices through OpenAL, each on a source of its own, with one buffer for each sound file.
 * `start` queues the buffer on a new source; the other calls look the voice up and pass over one
 * without a source. Buffers stay until the mixer closes, so a repeated sound need not be read
 * again.
 */
#include "platform/desktop/mixer.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace platform {
namespace {

/// Up to this many loops are queued, and so end on the very sample. More go round until the game's clock ends them.
constexpr int kMaxQueuedLoops = 128;

// A failed query gives 0, which is neither `AL_PLAYING` nor `AL_TRUE`.
ALint property(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

}  // namespace

Mixer::Mixer(ALCdevice* device, const int* contextAttributes)
    : device_(device), context_(alcCreateContext(device, contextAttributes)) {
    alcMakeContextCurrent(context_);
}

Mixer::~Mixer() {
    if (working()) {
        // Sources go first, since OpenAL refuses to delete a buffer that is still queued on one.
        for (const auto& [voice, source] : sources_) alDeleteSources(1, &source);
        for (const auto& [path, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    alcCloseDevice(device_);
}

void Mixer::start(Voice voice, const SoundFile& sound, const PlayOptions& options) {
    // A device has a limited number of sources, so spent ones go back before another is asked for.
    dropSilentSources();
    Source source = 0;
    alGenSources(1, &source);
    if (source == 0) return;
    sources_[voice] = source;

    const bool endless = options.loops > kMaxQueuedLoops;
    // Three loops queue the same buffer three times, while 129 queue it once and let it go round
    // until `finish`.
    const std::vector<Buffer> queue(endless ? 1 : static_cast<std::size_t>(options.loops), bufferOf(sound));
    alSourceQueueBuffers(source, static_cast<ALsizei>(queue.size()), queue.data());
    alSourcei(source, AL_LOOPING, endless ? AL_TRUE : AL_FALSE);
    // Music is mixed already: it must not be placed in a room as if it came from two loudspeakers.
    if (sound.channels == 2) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // The offset counts along the whole queue: with three loops of a 2 s sound, a start at 5 s
    // falls in the third.
    alSourcef(source, AL_SEC_OFFSET, std::chrono::duration<float>(options.start).count());
    setVolume(voice, options.volume);
    alSourcePlay(source);
}

void Mixer::setVolume(Voice voice, double volume) {
    if (sources_.contains(voice)) alSourcef(sources_[voice], AL_GAIN, static_cast<float>(volume));
}

void Mixer::stop(Voice voice) {
    if (sources_.contains(voice)) alSourceStop(sources_[voice]);
}

void Mixer::finish(Voice voice) {
    // A queued voice runs out by itself, and stopping it here could cut off its last samples.
    if (sources_.contains(voice) && property(sources_[voice], AL_LOOPING) == AL_TRUE) stop(voice);
}

Mixer::Buffer Mixer::bufferOf(const SoundFile& sound) {
    // A new entry starts as 0, which is never the name of a generated buffer and so marks a sound
    // not yet loaded.
    Buffer& buffer = buffers_[sound.path];
    if (buffer == 0) {
        const QByteArray samples = sound.readSamples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.constData(),
                     static_cast<ALsizei>(samples.size()), sound.sampleRate);
    }
    return buffer;
}

void Mixer::dropSilentSources() {
    std::erase_if(sources_, [](const auto& entry) {
        const bool silent = property(entry.second, AL_SOURCE_STATE) != AL_PLAYING;
        if (silent) alDeleteSources(1, &entry.second);
        return silent;
    });
}

}  // namespace platform
