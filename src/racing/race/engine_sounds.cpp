/*
 * Plays the car's sounds through channel handles, one for each voice that may have to be stopped
 * or changed later. In gear, accelerate() and decelerate() swap two opposite sweeps through
 * turnAround(), which joins them at a matching point and follows each with a steady loop. The idle
 * loop runs underneath, quieter while driving.
 */
#include "racing/race/engine_sounds.h"

namespace racing {
namespace {

using shell::Sound;

constexpr base::Millis kSweepLength{14539.682539682539};
constexpr base::Millis kRevUpLength = 1031ms;
constexpr int kLimiterPlays = 10;
constexpr double kIdleWhileDriving = 0.4;
constexpr double kIdleWhileStanding = 0.8;

}  // namespace

void EngineSounds::idle() {
    idleChannel_ = loop(Sound::EngineRunning);
}

void EngineSounds::spray() {
    effect(Sound::Tires);
    root_.play(Sound::Nitrous);
    nosChannel_ = root_.play(Sound::NitrousSpray, {.loops = 2});
}

void EngineSounds::hitLimiter() {
    limiterChannel_ = root_.play(Sound::RedLining, {.loops = kLimiterPlays});
}

void EngineSounds::revDown() {
    const base::Millis reached = engineChannel_.playing() ? engineChannel_.position() : 0ms;
    engineChannel_.stop();
    engineChannel_ = root_.play(Sound::RevFrom, {.start = reached > kRevUpLength ? 0ms : reached});
}

void EngineSounds::accelerate() {
    idleChannel_.setVolume(kIdleWhileDriving);
    turnAround(falling_, rising_);
}

void EngineSounds::decelerate() {
    // Without the check, lifting off when nothing is rising would start the falling sweep from its
    // top.
    if (rising_.channel.playing() || rising_.constantChannel.playing()) turnAround(rising_, falling_);
}

void EngineSounds::stand() {
    falling_.stop();
    idleChannel_.setVolume(kIdleWhileStanding);
}

void EngineSounds::beginRedline() {
    revChannel_.stop();
    revChannel_ = loop(Sound::RedLining);
}

void EngineSounds::endRedline() {
    revChannel_.stop();
    revChannel_ = root_.play(Sound::RevFrom);
}

void EngineSounds::resetSounds() {
    // engineChannel_ is left out on purpose: it carries single effects, which may ring out.
    for (platform::Channel* channel : {&idleChannel_, &revChannel_, &limiterChannel_, &nosChannel_}) channel->stop();
    rising_.stop();
    falling_.stop();
}

void EngineSounds::turnAround(Sweep& from, Sweep& to) {
    const base::Millis reached = from.channel.playing() ? from.channel.position() : 0ms;
    from.stop();
    to.stop();
    // The sweeps mirror each other: one stopped after 4000 ms hands over at about 10540 ms into
    // the other. If it had already passed into its loop, or never played, `reached` is 0 and the
    // new sweep plays whole.
    to.channel = root_.play(to.sound, {.start = reached > 0ms ? kSweepLength - reached : 0ms});
    to.completion = to.channel.onEnd([this, &to] { to.constantChannel = loop(to.constantSound); });
}

platform::Channel EngineSounds::loop(Sound sound) {
    return root_.play(sound, {.loops = platform::Audio::kForever});
}

void EngineSounds::Sweep::stop() {
    channel.stop();
    constantChannel.stop();
}

}  // namespace racing
