/*
 * Makes the engine's sounds by running one simulated engine along curves of revs and load. Events
 * that play once get layers such as crackle or squealing tyres, and mostly faded ends; states that
 * last go through engineLoop and can repeat. The sounds are meant to follow one another, so they
 * share named speeds: revUp ends where revLimiter hovers, and the sweeps run between coasting and
 * flatOut. Changing such a speed affects several sounds and the fit of the loops.
 */
#include "effects/driving.h"

#include "effects/engine.h"
#include "effects/machinery.h"
#include "synth/filter.h"
#include "synth/gestures.h"
#include "synth/oscillator.h"
#include "synth/reverb.h"

namespace sound::driving {
namespace {

// The race counts on these lengths.
constexpr double kSweepSeconds = 641200 / kSampleRate;
constexpr double kRevUpSeconds = 1.031;
// When the engine takes over from the starter in start.
constexpr double kCatchSeconds = 0.8;

// At these speeds a loop holds a whole number of engine cycles, so its ends meet in step.
constexpr double kLoopSeconds = 4;
// A cycle is two turns of the crank. In 4 seconds, 900 rpm makes 60 turns or 30 cycles, 2100 makes
// 70 cycles and 6750 makes 225.
constexpr double kIdleRpm = 900;
constexpr double kCoastingRpm = 2100;
constexpr double kFlatOutRpm = 6750;
constexpr double kLimiterSeconds = 0.8;
// In 0.8 seconds this makes 94 turns, or 47 cycles.
constexpr double kLimiterRpm = 7050;

constexpr double kCoastingLoad = 0.15;

Control steady(double value) {
    return [value](double) { return value; };
}

Samples engineLoop(double seconds, const Control& rpm, const Control& load) {
    // The engine starts from silence, with empty pipes and filters, so it runs for a while longer
    // than the loop to let the sound settle.
    constexpr double kWarmUpSeconds = 0.4;
    return looped(runEngine(kWarmUpSeconds + seconds, rpm, load), seconds);
}

/// Steepest at first, where most of a race is heard.
double sweepRpm(double time) {
    // Dividing by the value at the end makes the curve arrive at exactly the flat-out speed.
    // Without that it would stop short, and the loop that follows would begin with a jump.
    return std::lerp(kCoastingRpm, kFlatOutRpm, (1 - decay(time, 7)) / (1 - decay(kSweepSeconds, 7)));
}

/// Unburnt fuel popping in the exhaust after the pedal is lifted.
void addCrackle(Samples& mix, std::initializer_list<double> times, double gain) {
    Noise chance;
    for (const double time : times) {
        // Chance varies the colour and strength of each pop, so that a series does not sound like
        // one sample repeated.
        addTo(mix, burst(1100 + 400 * chance(), 0.009), time, gain * (0.8 + 0.2 * chance()));
        addTo(mix, blip(260, 90, 0.016), time, gain);
    }
}

/// The starter's whine, dragged down by each compression stroke.
Samples starterMotor() {
    Oscillator gear;
    Filter housing;
    Filter wheeze;
    Noise noise;
    const auto crank = [&](double time) {
        // The strokes speed up: the rate is the slope of the phase, 7 + 5 * time, so it goes from
        // 7 a second to 11 at 0.8 seconds.
        const double stroke = 0.5 + 0.5 * sine(time * (7 + 2.5 * time));
        // At the height of a stroke the whine loses 22 percent of its pitch, from 400 to 312 hertz
        // at full speed.
        const double whine = gear.saw((250 + 150 * rise(time, 0.12)) * (1 - 0.22 * stroke));
        // The fourth power keeps the chug near the peak of the stroke: halfway up, only a
        // sixteenth is left.
        const double chug = std::pow(stroke, 4) * (3 * wheeze.lowPass(noise(), 500, 2) + 0.5 * sine(75 * time));
        return housing.bandPass(whine, 1200, 1.2) * (1 - 0.6 * stroke) + chug;
    };
    return faded(render(kCatchSeconds + 0.1, crank), 0.03, 0.12);
}

}  // namespace

Samples start() {
    const Envelope rpm{{0, 400}, {0.12, 1500}, {0.4, 3300}, {0.65, 3500}, {1.1, 1900}, {1.6, 1100}, {2, kIdleRpm}};
    const Envelope load{{0, 1}, {0.5, 0.9}, {0.75, 0.2}, {2, 0.1}};
    Samples mix = clank(620, 0.02);
    addTo(mix, starterMotor(), 0.02, 0.6);
    // The engine enters at 0.74 seconds and the starter is not gone until 0.92, so one covers the
    // change to the other.
    addTo(mix, faded(runEngine(rpm.seconds(), rpm, load), 0.03, 0.5), kCatchSeconds - 0.06);
    addCrackle(mix, {1.6, 1.78}, 0.4);
    return mix;
}

Samples idle() {
    // Both wavers fit the 4 seconds a whole number of times, 5 and 13, so the loop's ends still
    // match. Any new rate must do the same.
    const auto lope = [](double time) { return kIdleRpm + 28 * sine(1.25 * time) + 14 * sine(3.25 * time); };
    return engineLoop(kLoopSeconds, lope, steady(0.1));
}

Samples revUp() {
    const Envelope rpm{{0, 1100}, {0.12, 1900}, {0.45, 4700}, {0.75, 6300}, {kRevUpSeconds, kLimiterRpm}};
    return faded(runEngine(kRevUpSeconds, rpm, Envelope{{0, 0.4}, {0.1, 1}}), 0.03, 0.03);
}

Samples revDown() {
    const auto rpm = [](double time) { return std::lerp(kIdleRpm, kLimiterRpm, decay(time, 0.42)); };
    Samples mix = runEngine(1.4, rpm, Envelope{{0, 0.7}, {0.12, kCoastingLoad}});
    addCrackle(mix, {0.16, 0.27, 0.33, 0.52, 0.74}, 0.6);
    return faded(mix, 0.008, 0.5);
}

Samples revLimiter() {
    // Ten cuts in 0.8 seconds are 12.5 a second, and a whole number of them fits the loop.
    constexpr double kCutsPerSecond = 10 / kLimiterSeconds;
    // A quarter of a turn behind the spark, so the revs climb while it is on and sink while it is
    // cut.
    const auto rpm = [](double time) { return kLimiterRpm + 190 * sine(kCutsPerSecond * time - 0.25); };
    // Clamping flattens the wave into a switch with short ramps: the spark is fully off for about
    // a third of each cut.
    const auto spark = [](double time) { return std::clamp(0.9 + 1.6 * sine(kCutsPerSecond * time), 0.0, 1.0); };
    Samples loop = engineLoop(kLimiterSeconds, rpm, spark);
    for (std::size_t i = 0; i < loop.size(); ++i) {
        // The volume dips with the spark, to 0.4 at the lowest. The warm-up lasts exactly five
        // cuts, so counting from the start of the loop stays in step with the engine.
        loop[i] *= static_cast<float>(0.4 + 0.6 * spark(static_cast<double>(i) / kSampleRate));
    }
    return loop;
}

Samples risingSweep() {
    return runEngine(kSweepSeconds, sweepRpm, steady(1));
}

Samples fallingSweep() {
    // The rising curve read backwards: the revs at one moment here are those of the other sweep at
    // the full length less that time.
    const auto rpm = [](double time) { return sweepRpm(kSweepSeconds - time); };
    Samples mix = runEngine(kSweepSeconds, rpm, steady(kCoastingLoad));
    addCrackle(mix, {0.3, 0.42, 1.3, 2.6, 2.69, 4.1, 5.5, 5.64, 5.7, 7.2, 8.6, 8.72, 10, 11.1, 11.2, 12.4, 13.3}, 0.45);
    return mix;
}

Samples flatOut() {
    return engineLoop(
        kLoopSeconds, [](double time) { return kFlatOutRpm + 22 * sine(0.75 * time); }, steady(1));
}

Samples coasting() {
    // Two whole wavers in 4 seconds; flatOut has three.
    const auto rpm = [](double time) { return kCoastingRpm + 18 * sine(0.5 * time); };
    return engineLoop(kLoopSeconds, rpm, steady(kCoastingLoad));
}

Samples pullAway() {
    // A gear change comes at 1.15 seconds: the revs fall from 6600 to 4600 while the load drops to
    // 0.1 and returns. The pop at 1.2 belongs to that gap.
    const Envelope rpm{{0, 1500}, {0.25, 4200}, {0.4, 3800}, {1.15, 6600}, {1.3, 4600}, {1.8, 5700}, {2.3, 5000}};
    const Envelope load{{1.12, 1}, {1.18, 0.1}, {1.3, 1}, {1.8, 1}, {2.3, 0.3}};
    Samples mix = faded(runEngine(rpm.seconds(), rpm, load), 0.04, 0.8);
    addTo(mix, machinery::tyreSqueal(0.8), 0.2, 0.4);
    addCrackle(mix, {1.2}, 0.7);
    return mix;
}

Samples rollIn() {
    // The rise from 3300 to 4200 is a blip for a lower gear, with load at 0.9 to match. The last
    // half second stays at idle speed, and the closing fade covers it.
    const Envelope rpm{{0, 5400}, {0.5, 3300}, {0.62, 4200}, {1.3, 1600}, {1.7, kIdleRpm}, {2.2, kIdleRpm}};
    const Envelope load{{0.48, kCoastingLoad}, {0.55, 0.9}, {0.7, kCoastingLoad}};
    Samples mix = faded(runEngine(rpm.seconds(), rpm, load), 0.25, 0.5);
    addTo(mix, machinery::tyreSqueal(0.4), 1.05, 0.16);
    addCrackle(mix, {0.3, 0.8, 0.9}, 0.45);
    return mix;
}

Samples blowUp() {
    const Envelope rpm{{0, kLimiterRpm}, {0.15, 3000}, {0.6, 900}, {1.5, 150}};
    Samples mix = blip(150, 42, 0.2);
    addTo(mix, burst(1800, 0.05), 0, 1.2);
    addTo(mix, burst(260, 0.22), 0, 1.1);
    addTo(mix, faded(runEngine(rpm.seconds(), rpm, steady(0.6)), 0.01, 0.9), 0, 0.7);

    // Pieces bounce down the road while the radiator empties.
    Noise chance;
    // Each time is 1.36 times the one before, so the gaps widen: nine clanks, from 0.1 to about
    // 1.17 seconds, growing fainter. The start must be above zero, or the loop would never end.
    for (double time = 0.1; time < 1.4; time *= 1.36) {
        addTo(mix, clank(900 + 500 * chance(), 0.05), time, 0.6 * decay(time, 0.8));
    }
    addTo(mix, whoosh({{0, 5200}, {2.2, 3400}}, {{0, 0}, {0.3, 0.16}, {1.2, 0.09}, {2.2, 0}}, 1.2), 0.25);
    return inRoom(mix, 1, 0.3);
}

}  // namespace sound::driving
