/*
 * Turns the physics' speed, distance and time into the rounded figures that the player reads.
 */
#include "racing/physics/readings.h"

#include "career/numbers.h"
#include "racing/physics/racing_car.h"

namespace racing {
namespace {

double inChosenUnit(double metric, bool imperial) {
    constexpr double kMilesPerKilometre = 0.62;
    return imperial ? metric * kMilesPerKilometre : metric;
}

}  // namespace

int speedReading(double velocity, bool imperial) {
    // At 25 m/s this gives 79 km/h, or 48.98 and so 49 mph.
    return static_cast<int>(career::roundHalfUp(inChosenUnit(velocity * kDisplayFactor, imperial)));
}

QString tripReading(double distance, bool imperial) {
    return career::fixedText(inChosenUnit(distance, imperial), 3) + (imperial ? " mi" : " km");
}

double timeReading(double seconds) {
    // 12.346 s becomes 1234.6, then 1235, and so 12.35.
    return career::roundHalfUp(seconds * 100) / 100;
}

}  // namespace racing
