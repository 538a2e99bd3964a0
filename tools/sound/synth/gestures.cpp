/*
 * Makes short noises out of sines and filtered noise. Three of them pass a source to struck, which
 * gives it an exponential decay and a clean end; whoosh follows a level envelope instead and lasts
 * until that envelope's last point.
 */
#include "synth/gestures.h"

#include <array>

#include "synth/filter.h"
#include "synth/oscillator.h"

namespace sound {
namespace {

template <typename Source>
Samples struck(double decaySeconds, Source source) {
    const auto dying = [&](double time) { return source(time) * decay(time, decaySeconds); };
    // After six decay times the level is down to about 0.25%, and fading out over the last of them
    // hides the cut.
    return faded(render(6 * decaySeconds, dying), 0.0008, decaySeconds);
}

/// Noise in a band, about as loud as a sine whatever the band's width.
class NoiseBand {
public:
    explicit NoiseBand(double seed) : noise_(static_cast<unsigned>(seed)) {}

    double operator()(double hertz, double q) {
        // The power of noise in a band grows with its width, hertz / q, so scaling by the root of
        // the inverse evens out the loudness.
        const double band = band_.bandPass(noise_(), hertz, q) * std::sqrt(q * kSampleRate / hertz) * 0.5;
        return skirt_.lowPass(band, 2.5 * hertz);
    }

private:
    Noise noise_;
    Filter band_;
    Filter skirt_;
};

}  // namespace

Samples blip(double fromHertz, double toHertz, double decaySeconds) {
    Oscillator tone;
    // The decay starts at 1, so the glide begins at fromHertz and settles on toHertz twice as fast
    // as the level falls.
    return struck(decaySeconds,
                  [&](double time) { return tone.sine(std::lerp(toHertz, fromHertz, decay(time, decaySeconds / 2))); });
}

Samples burst(double hertz, double decaySeconds) {
    NoiseBand noise(hertz);
    return struck(decaySeconds, [&](double) { return noise(hertz, 1); });
}

Samples clank(double hertz, double decaySeconds) {
    static constexpr std::array kModes{1.0, 1.59, 2.32, 2.76, 4.07, 5.4};
    return struck(decaySeconds, [&](double time) {
        double sum = 0;
        for (const double mode : kModes) sum += sine(hertz * mode * time) * decay(time * mode, 4 * decaySeconds) / mode;
        return sum / 2;
    });
}

Samples whoosh(const Envelope& hertz, const Envelope& level, double q) {
    NoiseBand noise(hertz(0));
    return render(level.seconds(), [&](double time) { return noise(hertz(time), q) * level(time); });
}

}  // namespace sound
