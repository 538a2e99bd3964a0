/*
 * Turns the name of a sound into finished channels. The switch in make picks the function that
 * synthesises it, and one of three helpers passes the result to mastered with a way of playing and
 * a level. Nothing is kept between calls, so asking for a sound again synthesises it again.
 */
#include "catalogue.h"

#include <stdexcept>

#include "effects/cues.h"
#include "effects/driving.h"
#include "effects/machinery.h"
#include "mastering.h"
#include "music/soundtracks.h"

namespace sound {
namespace {

// Wraps the samples as a single channel. Levels are in decibels, where 6 more means about twice
// the amplitude: Goal at -14 is about twice as strong as Select at -20.
Channels once(Samples samples, double decibels) {
    return mastered({std::move(samples)}, Playback::Once, decibels);
}

// Mastering is told that the sound repeats, but the samples must already be made to loop. The
// driving sounds used here are cut for that.
Channels loop(Samples samples, double decibels) {
    return mastered({std::move(samples)}, Playback::Loop, decibels);
}

/// The music stays beneath the engine and the fanfares, so the game can play everything at full volume.
Channels music(Channels channels) {
    // Both tracks share this one level, so changing from one to the other does not change the
    // loudness.
    return mastered(std::move(channels), Playback::Loop, -18);
}

}  // namespace

Channels make(shell::Sound sound) {
    using enum shell::Sound;
    // There is no default case, so a compiler can warn when a sound is added to the enumeration
    // without a line here.
    switch (sound) {
        case Select: return once(cues::tap(), -20);
        case Mode: return once(cues::sceneChange(), -16);
        case Part: return once(cues::flip(), -19);
        case Menu: return once(cues::swishDown(), -19);
        case Menu2: return once(cues::swishUp(), -20);
        case Goal: return once(cues::goal(), -14);
        case Item: return once(cues::tick(), -23);
        case Category: return once(cues::doubleTick(), -19);
        case Beep: return once(cues::beep(), -19);
        case RaceWin: return once(cues::victory(), -13);
        case RaceLost: return once(cues::defeat(), -14);

        case Spray: return once(machinery::sprayGun(), -20);
        case GasFill: return once(machinery::fuelPump(), -18);
        case Garage: return once(machinery::garageDoor(), -16);
        case Accelerate: return once(driving::pullAway(), -14);
        case Decelerate: return once(driving::rollIn(), -16);
        case Plop: return once(cues::plop(), -17);

        case EngineStart: return once(driving::start(), -15);
        case EngineRunning: return loop(driving::idle(), -19);
        case Shifting: return once(machinery::gearChange(), -17);
        case Turbo: return once(machinery::blowOffValve(), -18);
        case RevTo: return once(driving::revUp(), -15);
        case RevFrom: return once(driving::revDown(), -16);
        // The limiter is held for as long as the game needs, so it loops, unlike the climb before
        // it and the fall after it.
        case RedLining: return loop(driving::revLimiter(), -16);
        case Acceleration: return once(driving::risingSweep(), -15);
        case Acceleration2: return loop(driving::flatOut(), -15);
        case Deceleration: return once(driving::fallingSweep(), -18);
        case Deceleration2: return loop(driving::coasting(), -22);
        case Tires: return once(machinery::tyreSqueal(1.3), -18);
        case Nitrous: return once(machinery::nitrousSurge(), -16);
        case NitrousSpray: return once(machinery::nitrousHiss(), -21);
        // The loudest of all, 12 decibels above the quietest, Item, or about four times its
        // amplitude.
        case Blown: return once(driving::blowUp(), -11);

        case TweakTrack: return music(freshPaint());
        case CareerTrack: return music(sodiumLights());
    }
    // Reached only by a value that is none of the enumerators, such as a number cast to the type.
    throw std::invalid_argument("no such sound");
}

}  // namespace sound
