#pragma once

#include <functional>

#include <QPointF>

#include "base/random.h"
#include "base/time.h"

namespace tweak {

/// A bird's straight way across the stage, from right to left.
struct Flight {
    static constexpr double kFromX = 960;
    static constexpr double kToX = -50;

    double y = 0;
    base::Millis time{0};

    QPointF positionAfter(base::Millis elapsed) const;
};

/// The counts and the pace of one game.
class PigeonRound {
public:
    /// So many droppings on the car at once end the game.
    static constexpr int kLimit = 10;

    int birds() const { return birds_; }
    int onCar() const { return onCar_; }
    int wiped() const { return wiped_; }
    bool over() const { return onCar_ >= kLimit; }

    base::Millis nextDelay(base::Random& random) const;
    /// Counts a bird, speeding up if it is time to, and draws a new drop line for all birds in the air.
    Flight launch(base::Random& random);
    /// Whether a bird that still has its dropping lets go of it there.
    bool releasesAt(double birdX) const { return birdX <= dropLine_; }
    void land() { ++onCar_; }
    void wipe();

private:
    int birds_ = 0;
    int onCar_ = 0;
    int wiped_ = 0;
    int speedUps_ = 0;
    double dropLine_ = 0;
};

double landingHeight(base::Random& random);

/// Cars differ in length and height, so an `aim` that misses is moved down, and then inwards, until it is on the car.
/// One that is off the stage, or that cannot be helped, stays.
QPointF landingSpot(QPointF aim, const std::function<bool(QPointF)>& onCar);

}  // namespace tweak
