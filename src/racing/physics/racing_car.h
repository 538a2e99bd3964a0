#pragma once

#include "career/records/car_spec.h"

namespace racing {

inline constexpr double kRaceDistance = 0.4;  ///< km
inline constexpr double kIdleRPM = 900;
inline constexpr double kKilogramsPerPound = 0.45359237;
/// From `velocity` to the km/h on the dashboard. Every speed in the game is balanced against this, not against 3.6.
inline constexpr double kDisplayFactor = 3.16;
/// Seconds a step. It is fixed, so that a race takes the same time on every machine.
inline constexpr double kDt = 1.0 / 30;

/// A car on the strip: the force model that the player and the opponent share. It starts at rest, in neutral.
class RacingCar {
public:
    explicit RacingCar(const career::CarSpec& spec) : spec_(spec) {}

    /// Moves on by `kDt`. Off the throttle, in neutral and at its limits the car loses what it would have gained.
    void step(bool throttle);
    /// Takes a gear, held to those there are; 0 is neutral.
    void shiftTo(int gear);
    /// One tick of a nitrous spray.
    void boost();
    /// What an opponent does before each step: it takes first gear, and then the next at each rev limit.
    void shiftAutomatically();
    /// The engine has blown.
    void halt() { velocity_ = 0; }

    const career::CarSpec& spec() const { return spec_; }
    double velocity() const { return velocity_; }  ///< m/s
    double distance() const { return distance_; }  ///< km
    int gear() const { return gear_; }
    double rpm() const { return rpm_; }
    /// The engine's speed before the limiter cuts in: what the needle shows.
    double unlimitedRPM() const;
    bool inRedlineBand() const;
    bool finished() const { return distance_ >= kRaceDistance; }
    /// Whether a press on the pedal would spin the wheels.
    bool wouldSpin() const;

private:
    double acceleration() const;

    career::CarSpec spec_;
    double velocity_ = 0;
    double distance_ = 0;
    double rpm_ = kIdleRPM;
    int gear_ = 0;
    double currentGearRatio_ = 0;
    double gearTopSpeed_ = 0;
};

}  // namespace racing
