/*
 * Synthesises single notes, one function for each instrument sound. A voice hands held a lambda
 * that computes one sample from the elapsed time, and held renders it in order and fades both
 * ends. Oscillators and filters carry state from sample to sample, so a voice that uses them
 * creates them afresh for each note and captures them by reference. The voices built from plain
 * sines work out their phase from the time and need no such state.
 */
#include "music/voices.h"

#include "synth/envelope.h"
#include "synth/filter.h"
#include "synth/oscillator.h"

namespace sound::voices {
namespace {

struct Shape {
    double attack, release;
};

// The release is added to the held time and the fade-out covers just that stretch: 0.5 s held with
// a 0.1 s release renders 0.6 s and starts to fade at 0.5 s.
template <typename Source>
Samples held(double seconds, Shape shape, Source source) {
    return faded(render(seconds + shape.release, source), shape.attack, shape.release);
}

/// A player's pitch: scooped up to at the start, with a vibrato that grows as the note is held.
double expressive(double hertz, double time) {
    // The note starts 2.5% flat, and about a third of that is left after 25 ms. The vibrato waits
    // for 0.2 s, because rise clamps negative times to 0, and reaches its full 0.7% at 0.55 s.
    return hertz * (1 - 0.025 * decay(time, 0.025) + 0.007 * rise(time - 0.2, 0.35) * sine(5.4 * time));
}

/// Three saws, slightly out of tune with each other.
class SawStack {
public:
    explicit SawStack(double spread) : spread_(spread) {}

    double operator()(double hertz) {
        return 0.5 * middle_.saw(hertz) + 0.3 * (flat_.saw(hertz * (1 - spread_)) + sharp_.saw(hertz * (1 + spread_)));
    }

private:
    double spread_;
    // Different starting phases keep the three saws from jumping together as the note begins.
    Oscillator middle_{0.5}, flat_{0.15}, sharp_{0.7};
};

}  // namespace

Samples synthBass(double hertz, double seconds) {
    Oscillator saw;
    Filter filter;
    return held(0.85 * seconds, {0.003, 0.025}, [&](double time) {
        const double buzz = filter.lowPass(saw.saw(hertz), 380 + 1700 * decay(time, 0.06), 1.4);
        // The fundamental of a rising saw is a negative sine, so subtracting the sine strengthens
        // it where adding would weaken it.
        return (0.7 * buzz - 0.35 * sine(hertz * time)) * (0.6 + 0.4 * decay(time, 0.15));
    });
}

Samples slapBass(double hertz, double seconds) {
    return held(0.8 * seconds, {0.002, 0.03}, [&](double time) {
        const double phase = hertz * time;
        const double string = (0.2 + 0.25 * decay(time, 0.12)) * sine(phase);
        const double thumb = 0.2 * decay(time, 0.03) * sine(7 * phase);
        return sine(phase + string + thumb) * decay(time, 0.5);
    });
}

Samples pad(double hertz, double seconds) {
    SawStack saws(0.005);
    Filter filter;
    return held(seconds, {0.2, 0.5},
                [&](double time) { return filter.lowPass(saws(hertz), 1200 + 1500 * rise(time, 1.4), 0.9); });
}

Samples pluck(double hertz, double seconds) {
    Oscillator wave;
    Filter filter;
    return held(seconds, {0.002, 0.08}, [&](double time) {
        return filter.lowPass(wave.pulse(hertz, 0.3), 1.5 * hertz + 5000 * decay(time, 0.05), 1.8) * decay(time, 0.12);
    });
}

Samples brass(double hertz, double seconds) {
    SawStack saws(0.004);
    Filter filter;
    return held(0.85 * seconds, {0.008, 0.1}, [&](double time) {
        // The filter opens within 35 ms, then sinks towards 45% of its sweep, which leaves the
        // cutoff near hertz + 2070 on a long note.
        const double bite = rise(time, 0.035) * (0.45 + 0.55 * decay(time, 0.2));
        return filter.lowPass(saws(expressive(hertz, time)), hertz + 4600 * bite, 1.1);
    });
}

Samples sawLead(double hertz, double seconds) {
    SawStack saws(0.0035);
    Oscillator below;
    Filter filter, smoothing;
    return held(0.92 * seconds, {0.008, 0.09}, [&](double time) {
        const double pitch = expressive(hertz, time);
        const double wave = saws(pitch) + 0.25 * below.pulse(pitch / 2, 0.5);
        const double shaped = filter.lowPass(wave, 2800 + 2400 * decay(time, 0.2), 1.1);
        return smoothing.lowPass(shaped, 8000) * (0.75 + 0.25 * decay(time, 0.2));
    });
}

Samples hollowLead(double hertz, double seconds) {
    Oscillator wave;
    Filter wah, smoothing;
    return held(0.85 * seconds, {0.005, 0.05}, [&](double time) {
        const double square = wave.pulse(expressive(hertz, time), 0.44 + 0.05 * sine(1.3 * time));
        const double opening = rise(time, 0.04) * (0.5 + 0.5 * decay(time, 0.15));
        return smoothing.lowPass(wah.lowPass(square, hertz + 2800 * opening, 1.8), 7000);
    });
}

Samples electricPiano(double hertz, double seconds) {
    return held(seconds, {0.002, 0.09}, [&](double time) {
        const double phase = hertz * time;
        const double bark = (0.1 + 0.25 * decay(time, 0.2)) * sine(phase);
        const double tine = 0.12 * decay(time, 0.04) * sine(9 * phase);
        return (sine(phase + bark) + tine) * decay(time, 0.9) * (1 + 0.12 * sine(4.5 * time));
    });
}

Samples glass(double hertz, double seconds) {
    return held(seconds, {0.002, 0.35}, [&](double time) {
        const double phase = hertz * time;
        return sine(phase) * decay(time, 0.15 + 0.5 * seconds) + 0.3 * sine(2.003 * phase) * decay(time, 0.18) +
               0.18 * sine(4.01 * phase) * decay(time, 0.06);
    });
}

}  // namespace sound::voices
