/*
 * Mixes, fades, loops and measures single channels, turning times in seconds into sample counts
 * before touching the data.
 */
#include "synth/samples.h"

#include <algorithm>
#include <numbers>

namespace sound {
namespace {

constexpr double kLoopBlendSeconds = 0.04;

/// An S-curve from 0 to 1 over `length` samples.
float ramp(std::size_t position, std::size_t length) {
    const double progress = static_cast<double>(position) / static_cast<double>(length);
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * progress));
}

}  // namespace

void addTo(Samples& mix, const Samples& layer, double start, double gain) {
    const std::size_t offset = samplesIn(start);
    mix.resize(std::max(mix.size(), offset + layer.size()));
    for (std::size_t i = 0; i < layer.size(); ++i) mix[offset + i] += static_cast<float>(gain) * layer[i];
}

Samples faded(Samples samples, double inSeconds, double outSeconds) {
    const std::size_t in = std::min(samplesIn(inSeconds), samples.size());
    // Each fade is limited to the whole sound, so on a short one the two can overlap and their
    // gains multiply.
    const std::size_t out = std::min(samplesIn(outSeconds), samples.size());
    for (std::size_t i = 0; i < in; ++i) samples[i] *= ramp(i, in);
    for (std::size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= ramp(i, out);
    return samples;
}

Samples looped(const Samples& take, double seconds) {
    const std::size_t length = samplesIn(seconds);
    // The take must exceed the loop by at least the blend, which reads the samples just before
    // this point: a 4 s loop needs a take of 4.04 s.
    const std::size_t start = take.size() - length;
    const std::size_t blend = samplesIn(kLoopBlendSeconds);
    Samples loop(take.begin() + static_cast<std::ptrdiff_t>(start), take.end());
    for (std::size_t i = 0; i < blend; ++i) {
        float& sample = loop[length - blend + i];
        // Towards its end the loop turns into what led up to `start`, so jumping back to the first
        // sample carries on as the take did.
        sample = std::lerp(sample, take.at(start - blend + i), ramp(i, blend));
    }
    return loop;
}

double loudness(const Samples& samples, double windowSeconds) {
    const std::size_t window = samplesIn(windowSeconds);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Drops the sample that leaves the window, which keeps a running sum instead of adding up
        // every window anew.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    // A sound shorter than the window is still divided by the full window, so it measures quieter.
    return std::sqrt(most / static_cast<double>(window));
}

}  // namespace sound
