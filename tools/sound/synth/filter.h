#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth/samples.h"

namespace sound {

/// A two-pole state-variable filter, stable however fast its cutoff moves. Each call takes one sample.
class Filter {
public:
    static constexpr double kFlat = 0.707;  ///< the Q with no resonance

    double lowPass(double input, double hertz, double q = kFlat) { return step(input, hertz, q).low; }
    double highPass(double input, double hertz, double q = kFlat) { return step(input, hertz, q).high; }
    /// Passes `hertz` at its own level, whatever the Q.
    double bandPass(double input, double hertz, double q) { return step(input, hertz, q).band / q; }

private:
    struct Outputs {
        double low, band, high;
    };

    Outputs step(double input, double hertz, double q) {
        if (hertz != hertz_) {
            hertz_ = hertz;
            gain_ = std::tan(std::numbers::pi * std::min(hertz / kSampleRate, 0.45));
        }
        const double feedback = 1 / q + gain_;
        const double high = (input - feedback * band_ - low_) / (1 + gain_ * feedback);
        const double band = gain_ * high + band_;
        const double low = gain_ * band + low_;
        band_ = gain_ * high + band + kFloor;
        low_ = gain_ * band + low;
        return {low, band, high};
    }

    /// Keeps a dying tail out of the subnormal numbers, which are very slow.
    static constexpr double kFloor = 1e-20;

    double hertz_ = 0;
    double gain_ = 0;
    double band_ = 0;
    double low_ = 0;
};

}  // namespace sound
