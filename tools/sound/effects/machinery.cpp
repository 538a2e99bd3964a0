/*
 * Builds each sound from layers: noise and pitched gestures, motor() and hand-rendered tones are
 * laid into one buffer by addTo(), at a start time in seconds and with a gain. Envelopes, written
 * as pairs of time and value, steer pitch and loudness along the way. Where inRoom() is used it
 * comes last, so that all the layers share one room.
 */
#include "effects/machinery.h"

#include "synth/filter.h"
#include "synth/gestures.h"
#include "synth/oscillator.h"
#include "synth/reverb.h"

namespace sound::machinery {
namespace {

/// An electric motor in a housing that rings at `housingHertz`.
Samples motor(const Envelope& hertz, const Envelope& level, double housingHertz) {
    // Both carry state from one sample to the next, so they live outside the lambda and are
    // captured by reference.
    Oscillator rotor;
    Filter housing;
    return render(level.seconds(), [&](double time) {
        return housing.lowPass(rotor.pulse(hertz(time), 0.3), housingHertz, 2.5) * level(time);
    });
}

}  // namespace

Samples gearChange() {
    Samples mix;
    addTo(mix, burst(2400, 0.005), 0, 0.6);
    addTo(mix, clank(780, 0.012), 0, 0.5);
    addTo(mix, blip(210, 75, 0.035), 0.06);
    addTo(mix, clank(430, 0.03), 0.06, 0.9);
    addTo(mix, burst(1300, 0.014), 0.06, 0.7);
    return inRoom(mix, 0.2, 0.2);
}

Samples blowOffValve() {
    Samples mix = whoosh({{0, 5200}, {0.55, 2600}}, {{0, 0}, {0.015, 1}, {0.12, 0.3}, {0.55, 0}}, 1.6);
    // The compressor flutters as it slows.
    for (int chop = 0; chop < 7; ++chop) {
        // Each chirp starts 130 Hz below the one before, from 2500 down to 1720. The gaps widen as
        // well, from 0.059 s to 0.089 s, which puts the last chirp at 0.524 s.
        const double hertz = 2500 - 130 * chop;
        const Samples chirp = whoosh({{0, hertz}, {0.06, 0.75 * hertz}}, {{0, 0}, {0.01, 1}, {0.06, 0}}, 12);
        addTo(mix, chirp, 0.08 + chop * (0.056 + 0.003 * chop), 1.4 * decay(chop, 4));
    }
    return mix;
}

Samples tyreSqueal(double seconds) {
    const Envelope level{{0, 0}, {0.05, 1}, {0.55 * seconds, 0.8}, {seconds, 0}};
    // The points stay in order of time only if `seconds` is above 0.2, as 0.12 must come before
    // 0.6 * seconds.
    const Envelope pitch{{0, 820}, {0.12, 1060}, {0.6 * seconds, 980}, {seconds, 760}};
    Oscillator left, right;
    Drift slip(70, 1), otherSlip(55, 2), grip(22, 3);
    // The bias of 0.5 flattens the top of the wave more than the bottom: 1 becomes 0.70 and -1
    // becomes -1.07. Subtracting 0.27 takes back most of the offset this adds.
    const auto rubber = [](double wave) { return std::tanh(1.6 * wave + 0.5) - 0.27; };
    Samples mix = render(seconds, [&](double time) {
        const double squeal = rubber(left.sine(pitch(time) * (1 + 0.05 * slip()))) +
                              0.7 * rubber(right.sine(pitch(time) * (1.19 + 0.06 * otherSlip())));
        return 0.5 * squeal * (0.75 + 0.25 * grip()) * level(time);
    });
    addTo(mix, whoosh(pitch, level, 4), 0, 0.5);
    addTo(mix, whoosh({{0, 350}}, level, 0.7), 0, 0.3);
    return mix;
}

Samples nitrousSurge() {
    const Envelope level{{0, 0}, {0.1, 1}, {0.8, 0.75}, {1.6, 0}};
    Samples mix = blip(130, 48, 0.16);
    addTo(mix, whoosh({{0, 250}, {0.5, 1100}, {1.6, 2400}}, level, 1.8), 0, 0.8);
    addTo(mix, whoosh({{0, 110}, {1.6, 190}}, level, 1), 0, 0.5);
    addTo(mix, whoosh({{0, 1300}, {1.6, 4200}}, level, 40), 0, 0.22);
    return inRoom(mix, 0.6, 0.2);
}

Samples nitrousHiss() {
    Samples mix = whoosh({{0, 6400}, {0.55, 4600}}, {{0, 0}, {0.012, 1}, {0.1, 0.7}, {0.42, 0.55}, {0.55, 0}}, 1.3);
    addTo(mix, clank(1500, 0.008), 0, 0.7);
    return mix;
}

Samples sprayGun() {
    const Envelope level{{0, 0}, {0.03, 1}, {0.12, 0.75}, {0.5, 0.7}, {0.68, 0}};
    Samples mix = clank(1700, 0.01);
    addTo(mix, whoosh({{0, 4200}, {0.1, 6000}, {0.68, 5400}}, level, 1.5), 0.03);
    addTo(mix, whoosh({{0, 1700}}, level, 1), 0.03, 0.2);
    return mix;
}

/// One unit of fuel. It opens with the meter's bell, which also hides the join when it is repeated.
Samples fuelPump() {
    constexpr double kSeconds = 1.2;
    const Envelope level{{0, 0}, {0.01, 1}, {kSeconds - 0.01, 1}, {kSeconds, 0}};
    // Motor and flow both end at the pitch they began with, so a repeat carries on where the last
    // unit stopped.
    Samples mix = motor({{0, 92}, {0.2, 100}, {1, 100}, {kSeconds, 92}}, level, 420);
    addTo(mix, whoosh({{0, 1100}, {0.6, 1500}, {kSeconds, 1100}}, level, 0.9), 0, 0.5);
    addTo(mix, clank(1760, 0.09), 0, 1.6);
    // The ticks are 0.15 s apart and the last falls at 1.05 s, so the beat stays even across a
    // repeat.
    for (int tick = 0; tick < 8; ++tick) addTo(mix, burst(2600, 0.003), tick * kSeconds / 8, 1.2);

    Noise chance;
    // No bubble starts after 1.07 s, which leaves the last one time to die away within the unit.
    for (double time = 0.02; time < kSeconds - 0.13; time += 0.055 + 0.03 * chance()) {
        const double hertz = 430 + 170 * chance();
        addTo(mix, blip(hertz, 1.8 * hertz, 0.02), time, 0.9 + 0.4 * chance());
    }
    return mix;
}

/// The door takes three seconds and moves fastest half-way.
Samples garageDoor() {
    const Envelope speed{{0, 0}, {0.7, 0.2}, {1.5, 1}, {2.3, 0.2}, {2.9, 0}};
    Samples mix = clank(310, 0.06);
    addTo(mix, motor({{0, 40}, {0.4, 84}, {1.5, 104}, {2.7, 84}, {3, 45}}, {{0, 0}, {0.2, 1}, {2.7, 1}, {3, 0}}, 640),
          0, 0.2);
    addTo(mix, whoosh({{0, 180}, {1.5, 420}, {2.9, 180}}, speed, 1), 0, 0.5);

    Noise chance;
    // The rattle follows the speed: 28 clanks a second at full speed, about 10 at speed 0.2. The
    // constant 6 keeps the gap finite when the door stands still.
    for (double time = 0.3; time < 2.7; time += 1 / (6 + 22 * speed(time))) {
        addTo(mix, clank(520 + 130 * chance(), 0.025), time, 0.2 + 0.5 * speed(time));
    }
    addTo(mix, blip(140, 60, 0.06), 2.85, 0.8);
    addTo(mix, clank(240, 0.07), 2.85, 0.8);
    return inRoom(mix, 0.8, 0.4);
}

}  // namespace sound::machinery
