/*
 * Makes each drum from a few short layers, mostly a falling tone for the body and bursts of noise
 * for the attack. The hats and the crash share cymbal() and differ just in its cutoff and decay.
 * Parameters a drum does not use are left unnamed, but stay in the signature so that an Instrument
 * can hold any of these as its voice.
 */
#include "music/drums.h"

#include <array>

#include "synth/filter.h"
#include "synth/gestures.h"
#include "synth/oscillator.h"

namespace sound::drums {
namespace {

/// Clashing square waves and noise, with everything below `lowestHertz` taken away.
Samples cymbal(double lowestHertz, double decaySeconds) {
    // These frequencies share no common fundamental above 1 Hz, so they clash instead of blending
    // into a note.
    static constexpr std::array kPartials{317.0, 463.0, 587.0, 743.0, 911.0, 1123.0};
    std::array<Oscillator, kPartials.size()> squares;
    Noise noise;
    Filter first, second, top;
    const auto ring = [&](double time) {
        double metal = noise();
        for (std::size_t i = 0; i < squares.size(); ++i) metal += 0.5 * squares[i].pulse(kPartials[i], 0.5);
        // Two filters in a row cut more steeply than one. Each needs its own object, since each
        // keeps its own state.
        const double thin = second.highPass(first.highPass(metal, lowestHertz), lowestHertz);
        return top.lowPass(thin, 12000) * decay(time, decaySeconds);
    };
    // The length follows the decay: 0.1 s for the closed hat, 2.5 s for the crash.
    return faded(render(5 * decaySeconds, ring), 0.0008, decaySeconds);
}

}  // namespace

Samples kick(double, double) {
    Samples mix = blip(110, 48, 0.075);
    addTo(mix, blip(420, 110, 0.012), 0, 0.5);
    addTo(mix, burst(3000, 0.003), 0, 0.2);
    return mix;
}

Samples snare(double, double) {
    Samples mix = blip(260, 180, 0.04);
    addTo(mix, burst(1900, 0.06), 0, 0.7);
    addTo(mix, burst(5600, 0.07), 0, 0.5);
    return mix;
}

// Three quick bursts, at 0, 9 and 19 ms, pass for several hands; only the last rings on.
Samples clap(double, double) {
    Samples mix = burst(1300, 0.005);
    addTo(mix, burst(1500, 0.005), 0.009);
    addTo(mix, burst(1400, 0.04), 0.019);
    addTo(mix, burst(4000, 0.03), 0.019, 0.4);
    return mix;
}

// The pitch drops onto the note from 1.6 times its frequency, so a tom at 100 Hz starts at 160.
Samples tom(double hertz, double) {
    Samples mix = blip(1.6 * hertz, hertz, 0.09);
    addTo(mix, burst(1500, 0.012), 0, 0.3);
    return mix;
}

Samples closedHat(double, double) {
    return cymbal(6500, 0.02);
}

Samples openHat(double, double) {
    return cymbal(6000, 0.085);
}

Samples shaker(double, double) {
    return whoosh({{0, 7000}}, {{0, 0}, {0.014, 1}, {0.035, 0.25}, {0.08, 0}}, 2);
}

Samples crash(double, double) {
    return cymbal(3200, 0.5);
}

Samples riser(double, double seconds) {
    // For 4 seconds the level reaches 0.3 at 2.4 s, peaks at 3.97 s and is back at zero at 4 s.
    // The points keep their order only above 0.075 s.
    const Envelope level{{0, 0}, {0.6 * seconds, 0.3}, {seconds - 0.03, 1}, {seconds, 0}};
    return whoosh({{0, 400}, {0.6 * seconds, 1800}, {seconds, 6500}}, level, 2.5);
}

}  // namespace sound::drums
