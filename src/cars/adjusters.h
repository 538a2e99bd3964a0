#pragma once

#include "cars/car.h"

/// The steps that the shop, the workshop and tweak mode let a player take on a car with all three views. Each answers
/// false where it meets its limit; sounds and messages are the screen's.
namespace cars {

/// The width that the front rim must stay above.
inline constexpr double kCareerSmallestRim = 65;
inline constexpr double kTweakSmallestRim = 60;

/// Once the rear tire touches its marker, takes a step back instead.
bool growWheels(const Car& car);
bool shrinkWheels(const Car& car, double smallestRim);

/// Leans the tops of the tires outwards.
bool addPositiveCamber(const Car& car);
/// Leans the tops of the tires inwards.
bool addNegativeCamber(const Car& car);

bool darkenTint(const Car& car);
bool lightenTint(const Car& car);

/// Raises and lowers a body a unit at a time. How far it may rise is counted from its height when this was made.
class RideHeight {
public:
    explicit RideHeight(const Car& car);

    bool raise(const Car& car);
    /// Moves nothing once the front bumper touches its marker; screens answer that with their own raise.
    bool lower(const Car& car);

private:
    double limit_;
    int raises_ = 0;
};

}  // namespace cars
