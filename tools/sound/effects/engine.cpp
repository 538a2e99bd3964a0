#include "effects/engine.h"

#include <array>
#include <utility>

#include "synth/delay_line.h"
#include "synth/envelope.h"
#include "synth/filter.h"
#include "synth/oscillator.h"

namespace sound {
namespace {

struct Cylinder {
    std::size_t bank;
    double strength;
};

/// A cross-plane V8 does not alternate its banks evenly. That limp is its burble.
constexpr std::array<Cylinder, 8> kFiringOrder{
    {{0, 1.0}, {1, 0.8}, {1, 1.1}, {0, 0.75}, {1, 0.95}, {0, 1.15}, {0, 0.7}, {1, 0.9}}};
constexpr double kFiringsPerTurn = kFiringOrder.size() / 2.0;
constexpr double kHighRpm = 7000;

/// An exhaust pipe. Its open end sends each pulse back inverted and duller.
class Pipe {
public:
    explicit Pipe(double roundTripSeconds) : delay_(roundTripSeconds) {}

    double operator()(double pressure) {
        const double arriving = delay_.output();
        delay_.push(pressure - 0.42 * loss_.lowPass(arriving, 1800));
        return arriving;
    }

private:
    DelayLine delay_;
    Filter loss_;
};

class Engine {
public:
    double operator()(double rpm, double load) {
        const double firingHertz = rpm / 60 * kFiringsPerTurn + wobble();
        const double revs = rpm / kHighRpm;
        turn(firingHertz, load);

        const double pressure = pulse(firingHertz, load);
        const double rasp = pressure * rasp_.bandPass(noise_(), 1400 + 1400 * revs, 0.7) * (0.9 + 0.1 * load);
        std::array<double, 2> banks{};
        banks[kFiringOrder[cylinder_].bank] = pressure + rasp;
        const double exhaust = offset_.highPass(pipes_[0](banks[0]) + 0.7 * pipes_[1](banks[1]), 45);

        const double body = exhaust + (0.6 + 2 * revs) * boom_.bandPass(exhaust, 150, 1.2) +
                            1.1 * bark_.bandPass(exhaust, 620, 2) + 1.4 * load * snarl_.bandPass(exhaust, 1500, 2.5);
        const double growl = std::tanh((0.8 + 1.2 * load) * body) + harmonics(firingHertz, revs);
        return muffler_.lowPass(growl, 1500 + 2000 * revs + 2500 * load);
    }

private:
    /// In hertz. The crank runs a little ahead or behind, but never so far that the ends of a loop fall out of step.
    double wobble() {
        const double before = std::exchange(lead_, 0.15 * unevenness_());
        return (lead_ - before) * kSampleRate;
    }

    /// Moves the crank on by a sample. No two firings are alike, least of all with the pedal up.
    void turn(double firingHertz, double load) {
        slot_ += firingHertz / kSampleRate;
        if (slot_ < 1) return;
        slot_ -= 1;
        cylinder_ = (cylinder_ + 1) % kFiringOrder.size();
        strength_ = kFiringOrder[cylinder_].strength * (1 + (0.3 - 0.16 * load) * noise_());
    }

    /// The pressure behind the open exhaust valve: a steep front, steeper under load, gone before the next firing.
    double pulse(double firingHertz, double load) const {
        const double peakAt = std::min(0.2, firingHertz * std::lerp(0.0006, 0.0004, load));
        const double age = slot_ / peakAt;
        return strength_ * age * age * std::exp(2 - 2 * age) * (1 - slot_ * slot_);
    }

    /// The block's hum at the firing rate and half of it, and the whine of the timing gears.
    double harmonics(double firingHertz, double revs) {
        return (0.04 + 0.22 * revs) * hum_.sine(firingHertz) + 0.18 * revs * halfHum_.sine(firingHertz / 2) +
               0.018 * revs * whine_.sine(firingHertz * 5.75);
    }

    double slot_ = 0;  ///< how far the crank is from one firing to the next
    double lead_ = 0;  ///< how far it is ahead of an even pace, in firings
    std::size_t cylinder_ = 0;
    double strength_ = 1;
    Noise noise_;
    Drift unevenness_{17, 2};
    std::array<Pipe, 2> pipes_{Pipe(0.0043), Pipe(0.0047)};
    Filter rasp_, offset_, boom_, bark_, snarl_, muffler_;
    Oscillator hum_, halfHum_, whine_;
};

}  // namespace

Samples runEngine(double seconds, const Control& rpm, const Control& load) {
    Engine engine;
    return render(seconds, [&](double time) { return engine(rpm(time), load(time)); });
}

}  // namespace sound
