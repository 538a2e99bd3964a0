/*
 * Moves a car along the strip in fixed time steps. Each step adds to the distance, works out the
 * acceleration from torque, gearing and resistance, and then updates the speed and the engine's
 * revs. The revs always follow from the speed and the gear, so shiftTo works them out afresh. The
 * ratio is 0 until the first shiftTo.
 */
#include "racing/physics/racing_car.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "career/rules/dyno.h"

namespace racing {
namespace {

using std::numbers::pi;

// Both resistances are linear in speed.
constexpr double kCrr = 12.8;
// Together the two take 13.2257 times the velocity, so 132.257 at 10 m/s.
constexpr double kCdrag = 0.4257;
constexpr double kTransEfficiency = 0.85;

constexpr double kKilometresPerMetre = 0.001;
constexpr double kRedlineBand = 100;
constexpr double kNosBoost = 1.06;
constexpr double kOpponentShiftLoss = 2;
constexpr double kSpinBelowSpeed = 0.25;
constexpr double kSpinAboveHp = 200;

/// The speed of a standard wheel at the rev limit in that gear.
double topSpeed(const career::CarSpec& spec, double ratio) {
    // One mph is 1056 inches a minute. At 7000 rpm with a final drive of 4 and a ratio of 1 this
    // gives about 130.2 mph, or 208.2 km/h. Dividing by kDisplayFactor gives 65.9, in the same
    // unit as `velocity_`.
    constexpr double kWheelInches = 25;
    constexpr double kInchesAMinutePerMph = 1056;
    constexpr double kKphPerMph = 1.6;
    return spec.maxRPM * kWheelInches * pi / (spec.finalDrive * ratio * kInchesAMinutePerMph) * kKphPerMph /
           kDisplayFactor;
}

}  // namespace

void RacingCar::step(bool throttle) {
    // The distance uses the speed from before this step.
    distance_ += kDt * velocity_ * kKilometresPerMetre;
    const double gain = kDt * acceleration();
    const bool pulling = throttle && gear_ >= 1 && velocity_ < gearTopSpeed_ && rpm_ < spec_.maxRPM;
    // At the rev limit or the gear's top speed the gain is taken away instead of added, so the car
    // hovers there until it shifts up.
    velocity_ = pulling ? velocity_ + gain : std::max(velocity_ - gain, 0.0);
    rpm_ = std::min(unlimitedRPM(), spec_.maxRPM);
}

void RacingCar::shiftTo(int gear) {
    // The number of gears is itself held to kMaxGears, so the index into the ratios stays in range
    // whatever the spec says.
    gear_ = std::clamp(gear, 0, std::clamp(spec_.totalGears, 0, career::kMaxGears));
    // Neutral keeps the first gear's ratio, so the engine still follows the wheels and still brakes them.
    currentGearRatio_ = spec_.ratios[static_cast<std::size_t>(std::max(gear_, 1) - 1)];
    gearTopSpeed_ = topSpeed(spec_, currentGearRatio_);
    rpm_ = unlimitedRPM();
}

void RacingCar::boost() {
    // Rounded up to a whole number: 20 becomes 21.2 and then 22. A car at rest stays at rest.
    velocity_ = std::ceil(velocity_ * kNosBoost);
}

void RacingCar::shiftAutomatically() {
    if (gear_ > 0 && rpm_ < spec_.maxRPM) return;
    // Neither leaving neutral nor reaching the limit in top gear costs speed. In top gear shiftTo
    // keeps the gear as it is.
    if (gear_ > 0 && gear_ < spec_.totalGears) velocity_ -= kOpponentShiftLoss;
    shiftTo(gear_ + 1);
}

double RacingCar::unlimitedRPM() const {
    constexpr double kSecondsPerMinute = 60;
    // Wheel turns a second, times the gearing, give the engine's turns a minute. Idle is added on
    // top, so a standing car reads 900.
    return velocity_ / spec_.wheelRadius * currentGearRatio_ * spec_.finalDrive * kSecondsPerMinute / (2 * pi) +
           kIdleRPM;
}

bool RacingCar::inRedlineBand() const {
    return spec_.maxRPM - rpm_ < kRedlineBand;
}

bool RacingCar::wouldSpin() const {
    return velocity_ < kSpinBelowSpeed && gear_ == 1 && spec_.hp > kSpinAboveHp;
}

double RacingCar::acceleration() const {
    const double torque = career::torqueAt(spec_, rpm_);
    const double drive = torque * currentGearRatio_ * spec_.finalDrive * kTransEfficiency / spec_.wheelRadius;
    return (drive - kCdrag * velocity_ - kCrr * velocity_) / (spec_.weight * kKilogramsPerPound);
}

}  // namespace racing
