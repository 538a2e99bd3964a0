/*
 * Produces the tail of a room with a feedback delay network. Each input sample loses its lows,
 * runs through the diffusers one after another, then enters all the paths at once, along with what
 * the paths feed back to each other.
 */
#include "synth/reverb.h"

namespace sound {
namespace {

constexpr std::array kDiffuserSeconds{0.0047, 0.0036, 0.0127, 0.0093};
constexpr std::array kPathSeconds{0.0313, 0.0379, 0.0431, 0.0497, 0.0569, 0.0631, 0.0719, 0.0797};
constexpr double kDiffusion = 0.65;
constexpr double kBrightness = 0.6;
constexpr double kLowestHertz = 220;

}  // namespace

Reverb::Reverb(double seconds) {
    for (const double delay : kDiffuserSeconds) diffusers_.emplace_back(delay);
    // Each pass costs a path its share of the 60 dB, so long and short paths fade at the same
    // rate: 0.05 s of delay in a 2 s hall loses 1.5 dB.
    for (const double delay : kPathSeconds) paths_.push_back({DelayLine(delay), fromDecibels(-60 * delay / seconds)});
}

std::array<double, 2> Reverb::operator()(double input) {
    input = rumble_.highPass(input, kLowestHertz);
    for (DelayLine& diffuser : diffusers_) {
        const double delayed = diffuser.output();
        const double fed = input + kDiffusion * delayed;
        diffuser.push(fed);
        input = delayed - kDiffusion * fed;
    }

    double sum = 0;
    for (Path& path : paths_) {
        // A one-pole low-pass inside the loop, so high notes lose more on every pass and die
        // sooner.
        path.damped += kBrightness * (path.delay.output() * path.gain - path.damped);
        sum += path.damped;
    }

    // A Householder reflection passes every path's sound to all the others without gaining energy.
    const double shared = 2 * sum / kPathSeconds.size();
    std::array<double, 2> tail{};
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        paths_[i].delay.push(input + paths_[i].damped - shared);
        // Even paths go left and odd ones right; paths 0, 1, 4 and 5 add while 2, 3, 6 and 7
        // subtract.
        tail[i % 2] += (i % 4 < 2 ? 0.35 : -0.35) * paths_[i].damped;
    }
    return tail;
}

Samples inRoom(const Samples& dry, double seconds, double wet) {
    const double tailSeconds = 0.6 * seconds;
    Reverb reverb(seconds);
    Samples samples = dry;
    samples.resize(dry.size() + samplesIn(tailSeconds));
    for (float& sample : samples) sample += static_cast<float>(wet * reverb(sample)[0]);
    return faded(std::move(samples), 0, tailSeconds);
}

}  // namespace sound
