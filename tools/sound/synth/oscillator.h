#pragma once

#include <cmath>
#include <numbers>
#include <random>

#include "synth/samples.h"

namespace sound {

/// A sine wave's value after `cycles` periods.
inline double sine(double cycles) {
    return std::sin(2 * std::numbers::pi * cycles);
}

/// A wave whose frequency may change from sample to sample. Each call yields one sample and moves on.
class Oscillator {
public:
    explicit Oscillator(double phase = 0) : phase_(phase) {}

    double sine(double hertz) { return sound::sine(advance(hertz)); }
    double saw(double hertz) { return sawAt(advance(hertz), hertz); }
    /// `width` is the share of a period spent high; 0.5 is a square.
    double pulse(double hertz, double width) {
        const double phase = advance(hertz);
        return sawAt(phase, hertz) - sawAt(wrapped(phase + width), hertz);
    }

private:
    static double wrapped(double phase) { return phase >= 1 ? phase - 1 : phase; }

    /// The jump is rounded over the two samples beside it (PolyBLEP), which keeps it from aliasing.
    static double sawAt(double phase, double hertz) {
        const double step = hertz / kSampleRate;
        const double ramp = 2 * phase - 1;
        if (phase < step) return ramp + std::pow(1 - phase / step, 2);
        if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2);
        return ramp;
    }

    double advance(double hertz) { return phase_ = wrapped(phase_ + hertz / kSampleRate); }

    double phase_;
};

/// White noise in [-1, 1], the same on every run.
class Noise {
public:
    explicit Noise(unsigned seed = 1) : engine_(seed) {}

    double operator()() { return static_cast<double>(engine_()) / std::mt19937::max() * 2 - 1; }

private:
    std::mt19937 engine_;
};

/// A slow random drift in [-1, 1] that heads for a new value `hertz` times a second.
class Drift {
public:
    Drift(double hertz, unsigned seed) : noise_(seed), step_(hertz / kSampleRate) {}

    double operator()() {
        progress_ += step_;
        if (progress_ >= 1) {
            progress_ -= 1;
            from_ = to_;
            to_ = noise_();
        }
        return std::lerp(from_, to_, progress_ * progress_ * (3 - 2 * progress_));
    }

private:
    Noise noise_;
    double step_;
    double progress_ = 1;
    double from_ = 0;
    double to_ = 0;
};

}  // namespace sound
