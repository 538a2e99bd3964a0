/*
 * Turns the player's starter, pedal, lever and nitrous into car physics, needle movements, sounds
 * and the shared RaceVars. Holding the starter leads to startEngine, and the pedal works once the
 * needle's sweep is over. During the race userLoop steps the car and notes whether it is
 * redlining. revLoop acts on changes of that state by starting or resetting the heat, which can
 * end in blownHandler. In neutral the needle is moved by tweens, and otherwise it follows the
 * car's revs.
 */
#include "racing/race/cockpit.h"

namespace racing {
namespace {

using shell::Sound;

constexpr base::Millis kCranking = 800ms;
constexpr base::Millis kSweep = 1s;
constexpr int kSpraysPerRace = 2;
constexpr int kTicksPerSpray = 4;
constexpr base::Millis kNitrousTick = 250ms;

}  // namespace

Cockpit::Cockpit(shell::GameRoot& root, const Entrant& entrant, Dashboard& dashboard, RaceVars& vars)
    : clock_(root.stage().clock()),
      dashboard_(dashboard),
      vars_(vars),
      car_(entrant.spec),
      sounds_(root),
      heat_(clock_, dashboard),
      turbo_(entrant.turbo),
      nitrous_sprays_(entrant.nitrous ? kSpraysPerRace : 0) {
    heat_.blown.listen([this] { blownHandler(); });
}

// --- The starter

void Cockpit::holdStarter() {
    if (ignition() || cranking()) return;
    // Letting go within 800 ms cancels this, and the engine does not start.
    enginestartTimer_ = clock_.after(kCranking, [this] { startEngine(); });
    sounds_.effect(Sound::EngineStart);
}

void Cockpit::releaseStarter() {
    if (ignition()) return;
    enginestartTimer_.disconnect();
    sounds_.stopEffect();
}

void Cockpit::startEngine() {
    sounds_.idle();
    Needle& needle = dashboard_.needle();
    // `vars_.engineStarted` is set at once below, but `engineStarted_`, which the pedal obeys,
    // waits for the sweep up and back, 2 s in all.
    needle.turnTo(Needle::kFullSweep, kSweep, [this, &needle] {
        needle.turnTo(0, kSweep, [this, &needle] {
            engineStarted_ = true;
            needle.turnTo(Needle::kIdle, kSweep / 2);
            // A pedal held since before the engine ran counts as pressed now.
            if (pedalDown_) pressGas();
        });
    });
    vars_.engineStarted = true;
    ignited();
}

// --- The pedal

void Cockpit::pressGas() {
    pedalDown_ = true;
    if (!engineStarted_) return;
    gas_ = true;
    if (raceStarted_) throttled();
    if (car_.gear() == 0) {
        beginNeutralRev();
    } else if (raceStarted_) {
        sounds_.accelerate();
        vars_.wheelSmoke = car_.wouldSpin();
        if (vars_.wheelSmoke) sounds_.effect(Sound::Tires);
    }
}

void Cockpit::releaseGas() {
    pedalDown_ = false;
    // `gas_` is cleared even when the engine is not running. The exchange also makes a second
    // release do nothing.
    if (!std::exchange(gas_, false) || !engineStarted_) return;
    vars_.wheelSmoke = false;
    if (car_.gear() == 0) sounds_.revDown();
    endNeutralRev();
    if (raceStarted_) sounds_.decelerate();
}

void Cockpit::beginNeutralRev() {
    sounds_.revUp();
    inNeutral_ = true;
    // Kept so that endNeutralRev can let the needle fall for as long as it rose: 0.3 s up gives
    // 0.3 s down, and never more than 1 s.
    revvedAt_ = clock_.now();
    dashboard_.needle().turnTo(Needle::kFullSweep, kSweep, [this] {
        sounds_.hitLimiter();
        redLining_ = true;
    });
}

void Cockpit::endNeutralRev() {
    // Does nothing unless a neutral rev is under way, so releaseGas and shiftBy can both call it.
    if (!std::exchange(inNeutral_, false)) return;
    sounds_.leaveLimiter();
    // A redline that the watch has taken up is the watch's to end.
    redLining_ = redLining_ && redLiningSound_;
    dashboard_.needle().turnTo(Needle::kIdle, std::min(clock_.now() - revvedAt_, kSweep));
}

// --- The lever and the nitrous

void Cockpit::shiftBy(int gears) {
    const int before = car_.gear();
    car_.shiftTo(before + gears);
    // A lever already at its end changes nothing, and a move into neutral makes no sound.
    if (car_.gear() == before || car_.gear() == 0) return;

    if (inNeutral_) {
        sounds_.stopEffect();
        // From here on userLoop may show the car's own revs on the needle again.
        endNeutralRev();
        if (raceStarted_) sounds_.accelerate();
    }
    sounds_.effect(Sound::Shifting);
    if (turbo_ && car_.gear() >= 2) sounds_.effect(Sound::Turbo);
}

void Cockpit::sprayNitrous() {
    if (!engineStarted_ || !raceStarted_ || nitrous_sprays_ <= 0) return;
    sounds_.spray();
    --nitrous_sprays_;
    // Sprays can overlap, so they are counted, and `nos` goes out when the last one ends.
    ++spraying_;
    dashboard_.flashNitrous();
    vars_.nos = vars_.wheelSmoke = true;
    // The first boost comes after 250 ms and the fourth after 1 s, which ends the spray.
    for (int tick = 1; tick <= kTicksPerSpray; ++tick) {
        nitrousTicks_ += clock_.after(tick * kNitrousTick, [this, tick] {
            car_.boost();
            if (tick < kTicksPerSpray) return;
            vars_.wheelSmoke = false;
            vars_.nos = --spraying_ > 0;
        });
    }
}

// --- The race

void Cockpit::go() {
    raceStarted_ = true;
    if (gas_ && car_.gear() > 0) sounds_.accelerate();
}

void Cockpit::userLoop() {
    car_.step(gas_);
    // show() would stop a tween, so in neutral a needle that is still turning is left to finish.
    const bool revDyingAway = car_.gear() == 0 && dashboard_.needle().tweening();
    if (!inNeutral_ && !revDyingAway) dashboard_.needle().show(car_.unlimitedRPM());
    watchRedline();
    if (car_.velocity() <= 0) sounds_.stand();
    dashboard_.showSpeed(car_.velocity());
    dashboard_.showTrip(car_.distance());
    vars_.velocity = car_.velocity() * kDisplayFactor;
}

void Cockpit::watchRedline() {
    if (car_.inRedlineBand()) {
        redLining_ = true;
        dashboard_.showGlow(Glow::Redline);
    } else if (redLiningSound_) {
        // Only a redline that revLoop has already taken up is ended here. One just set by the
        // neutral rev has to last until revLoop sees it.
        redLining_ = false;
        dashboard_.showGlow(Glow::Running);
    }
}

void Cockpit::revLoop() {
    // Acts on a change alone, so the sound and the heat start once for each redline and not on
    // every call.
    if (!raceStarted_ || redLining_ == redLiningSound_) return;
    redLiningSound_ = redLining_;
    if (redLining_) {
        sounds_.beginRedline();
        heat_.start();
    } else {
        sounds_.endRedline();
        heat_.resetEngineHeat();
    }
}

void Cockpit::blownHandler() {
    // With this cleared, pressGas and sprayNitrous no longer have any effect on the car.
    engineStarted_ = false;
    vars_.engineBlown = true;
    sounds_.stopEffect();
    sounds_.effect(Sound::Blown);
    car_.halt();
    dashboard_.needle().show(0);
    dashboard_.showSpeed(0);
    blown();
}

void Cockpit::finish() {
    // revLoop does nothing from here on, so it cannot start the heat again after the stop below.
    raceStarted_ = false;
    heat_.stop();
    sounds_.resetSounds();
}

}  // namespace racing
