#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace sound {

inline constexpr double kSampleRate = 44100;

/// One channel of sound; full scale is 1.
using Samples = std::vector<float>;
/// One channel for an effect, left and right for music.
using Channels = std::vector<Samples>;

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

inline double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

/// Asks `source` for one sample after another, handing it the time in seconds.
template <typename Source>
Samples render(double seconds, Source source) {
    Samples samples(samplesIn(seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(source(static_cast<double>(i) / kSampleRate));
    }
    return samples;
}

/// Adds `layer` to `mix` from `start` seconds on. The mix grows to hold it.
void addTo(Samples& mix, const Samples& layer, double start, double gain = 1);

/// Brings both ends smoothly to silence.
Samples faded(Samples samples, double inSeconds, double outSeconds);

/// Cuts a loop of `seconds` from the end of a longer take, blending its end into what led up to its beginning.
Samples looped(const Samples& take, double seconds);

/// The RMS level of the loudest stretch of `windowSeconds`.
double loudness(const Samples& samples, double windowSeconds);

}  // namespace sound
