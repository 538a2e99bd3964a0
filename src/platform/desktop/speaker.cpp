#include "platform/desktop/speaker.h"

#include <QLibrary>

#include "base/log.h"

namespace platform {
namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA, where OpenAL falls back on it, prints a dozen lines of its own about a missing card.
void quietenAlsa() {
    using SetHandler = int (*)(decltype(&ignoreAlsaError));
    if (const auto setHandler = QLibrary::resolve("asound", 2, "snd_lib_error_set_handler")) {
        reinterpret_cast<SetHandler>(setHandler)(ignoreAlsaError);
    }
}

std::unique_ptr<Mixer> openMixer() {
    quietenAlsa();
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
        if (auto mixer = std::make_unique<Mixer>(device); mixer->working()) return mixer;
    }
    qCWarning(trace) << "No audio device: the game runs without sound.";
    return nullptr;
}

}  // namespace

Speaker::Speaker() {
    if (!qEnvironmentVariableIsSet("ALSOFT_LOGLEVEL")) qputenv("ALSOFT_LOGLEVEL", "0");
    // One thread that stays, so commands run in the order they were given.
    worker_.setMaxThreadCount(1);
    worker_.setExpiryTimeout(-1);
    worker_.start([this] { mixer_ = openMixer(); });
}

Speaker::~Speaker() {
    worker_.start([this] { mixer_.reset(); });
    worker_.waitForDone();
}

void Speaker::start(Voice voice, const SoundFile& sound, const PlayOptions& options) {
    post([=](Mixer& mixer) { mixer.start(voice, sound, options); });
}

void Speaker::setVolume(Voice voice, double volume) {
    post([=](Mixer& mixer) { mixer.setVolume(voice, volume); });
}

void Speaker::stop(Voice voice) {
    post([=](Mixer& mixer) { mixer.stop(voice); });
}

void Speaker::finish(Voice voice) {
    post([=](Mixer& mixer) { mixer.finish(voice); });
}

void Speaker::post(std::function<void(Mixer&)> command) {
    worker_.start([this, command = std::move(command)] {
        if (mixer_) command(*mixer_);
    });
}

}  // namespace platform
