#pragma once

#include <array>
#include <vector>

#include "synth/delay_line.h"
#include "synth/filter.h"
#include "synth/samples.h"

namespace sound {

/// A hall: eight delays that feed one another, behind a few all-passes that smear the first echoes.
class Reverb {
public:
    /// The tail falls by 60 dB in `seconds`.
    explicit Reverb(double seconds);

    /// Takes one sample and returns the tail alone, left and right.
    std::array<double, 2> operator()(double input);

private:
    struct Path {
        DelayLine delay;
        double gain;
        double damped = 0;
    };

    Filter rumble_;
    std::vector<DelayLine> diffusers_;
    std::vector<Path> paths_;
};

/// `dry` in a room whose tail lasts `seconds`; the result is longer by most of that.
Samples inRoom(const Samples& dry, double seconds, double wet);

}  // namespace sound
