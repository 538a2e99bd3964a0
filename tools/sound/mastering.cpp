/*
 * Turns raw channels into finished ones in a fixed order. The offset goes first, so that it does
 * not count towards the measured level; then one gain is applied to all channels and the peaks are
 * bent below the ceiling. Last, a single sound is faded at its ends, while a loop is rotated.
 */
#include "mastering.h"

#include <algorithm>

#include "synth/filter.h"

namespace sound {
namespace {

constexpr double kLowestHertz = 22;
constexpr double kLevelWindowSeconds = 0.1;
constexpr double kKnee = 0.6;
constexpr double kCeiling = 0.89;

void removeOffset(Samples& samples, Playback playback) {
    Filter filter;
    // A loop runs through the filter once with the results thrown away. The filter then starts the
    // real pass in the state the loop's end leaves behind, and the join stays smooth.
    if (playback == Playback::Loop) {
        for (const float sample : samples) filter.highPass(sample, kLowestHertz);
    }
    for (float& sample : samples) sample = static_cast<float>(filter.highPass(sample, kLowestHertz));
}

/// Rounds off the rare peak above the knee.
double limited(double sample) {
    // The curve leaves the knee with slope 1 and nears the ceiling without crossing it: 0.8
    // becomes about 0.77, and 2 just under 0.89.
    const double excess = std::abs(sample) - kKnee;
    if (excess <= 0) return sample;
    return std::copysign(kKnee + (kCeiling - kKnee) * std::tanh(excess / (kCeiling - kKnee)), sample);
}

/// A loop cannot fade in, so it is turned a little, to begin where all its channels are next to zero.
void startQuietly(Channels& channels) {
    constexpr double kSearchSeconds = 0.05;
    const std::size_t length = channels.front().size();
    const auto height = [&](std::size_t frame) {
        float sum = 0;
        for (const Samples& samples : channels) sum += std::abs(samples[frame]);
        return sum;
    };
    // Frame 0 is the first candidate, so a loop that already starts at its quietest is not turned.
    std::size_t start = 0;
    for (std::size_t frame = length - samplesIn(kSearchSeconds); frame < length; ++frame) {
        if (height(frame) < height(start)) start = frame;
    }
    // All channels turn by the same amount, or they would drift apart in time.
    for (Samples& samples : channels)
        std::rotate(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(start), samples.end());
}

}  // namespace

Channels mastered(Channels channels, Playback playback, double decibels) {
    double level = 0;
    for (Samples& samples : channels) {
        removeOffset(samples, playback);
        // The loudest channel sets the one gain, which keeps the balance between the channels.
        level = std::max(level, loudness(samples, kLevelWindowSeconds));
    }
    const double gain = fromDecibels(decibels) / level;
    for (Samples& samples : channels) {
        for (float& sample : samples) sample = static_cast<float>(limited(gain * sample));
        if (playback == Playback::Once) samples = faded(std::move(samples), 0.001, 0.004);
    }
    if (playback == Playback::Loop) startQuietly(channels);
    return channels;
}

}  // namespace sound
