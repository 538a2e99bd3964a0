/*
 * Changes wheels, camber, tint and ride height one step at a time and reports whether the step was
 * allowed. The current state is read back from the car's own nodes, so nothing is remembered
 * between calls except in RideHeight, which counts its net raises. One RideHeight must therefore
 * serve a whole series of steps.
 */
#include "cars/adjusters.h"

namespace cars {
namespace {

// In degrees on the left tire. The limits are checked before a step, so the last one may pass
// them: from 0, eight positive steps end at -3.2.
constexpr double kCamberStep = 0.4;
constexpr double kMostPositiveCamber = -3;
constexpr double kMostNegativeCamber = 15;

constexpr int kTintSteps = 10;
constexpr int kLightestTint = 4;
constexpr int kDarkestTint = 9;

/// The length of a spring that is pressed flat.
constexpr double kSolidSpring = 70;

// The front left tire speaks for all four, because leanInwards() turns them together.
double camber(const Car& car) {
    return car[View::Front]["tiresl"].rotation();
}

// The right tire turns the opposite way, which keeps the pair mirrored.
void leanInwards(const Car& car, double degrees) {
    for (const View view : {View::Front, View::Rear}) {
        stage::Node& left = car[view]["tiresl"];
        stage::Node& right = car[view]["tiresr"];
        left.setRotation(left.rotation() + degrees);
        right.setRotation(right.rotation() - degrees);
    }
}

/// Counts in whole tenths, so that no rounding error reaches a stored design.
bool stepTint(const Car& car, int step) {
    // At alpha 0.9 a darker step wants 10, is held at 9 and answers false.
    const int wanted = qRound(car.tintAlpha() * kTintSteps) + step;
    const int allowed = std::clamp(wanted, kLightestTint, kDarkestTint);
    car.setTintAlpha(static_cast<double>(allowed) / kTintSteps);
    return allowed == wanted;
}

/// Compared in the side view's own coordinates, which hold however its holder is scaled or turned.
bool touches(const Car& car, std::string_view part, std::string_view marker) {
    const stage::Node& side = car[View::Side];
    return side[part].boundsInParent().intersects(side[marker].boundsInParent());
}

}  // namespace

bool growWheels(const Car& car) {
    // Measured before the step, so the tire may touch its marker after a true answer; the next
    // call then shrinks it.
    const bool fits = !touches(car, "tiresr", "maxwheelr");
    const int step = fits ? 1 : -1;
    car.resizeWheels(step, step);
    return fits;
}

bool shrinkWheels(const Car& car, double smallestRim) {
    // The new rim can be measured only after the step, so a step too far is taken and then undone.
    // A rim exactly as wide as the limit is also refused.
    car.resizeWheels(-1, -1);
    if (car.rimSet().frontRim.width() > smallestRim) return true;
    car.resizeWheels(1, 1);
    return false;
}

bool addPositiveCamber(const Car& car) {
    if (camber(car) <= kMostPositiveCamber) return false;
    leanInwards(car, -kCamberStep);
    return true;
}

bool addNegativeCamber(const Car& car) {
    if (camber(car) >= kMostNegativeCamber) return false;
    leanInwards(car, kCamberStep);
    return true;
}

bool darkenTint(const Car& car) {
    return stepTint(car, 1);
}

bool lightenTint(const Car& car) {
    return stepTint(car, -1);
}

// The room left above the spring's solid length: with the rim at y 100 and the spring at 10, the
// limit is 20.
RideHeight::RideHeight(const Car& car)
    : limit_(car[View::Side]["rimsr"].y() - kSolidSpring - car[View::Side]["springsr"].y()) {}

bool RideHeight::raise(const Car& car) {
    if (raises_ > limit_) return false;
    ++raises_;
    car.lowerBy(-1);
    return true;
}

bool RideHeight::lower(const Car& car) {
    if (touches(car, "fskirt", "maxlowering")) return false;
    // A lowering gives back one raise, so the highest position stays the same.
    --raises_;
    car.lowerBy(1);
    return true;
}

}  // namespace cars
