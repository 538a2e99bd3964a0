/*
 * Drives a simulated car step by step and checks its speed, revs, gear and distance, then the
 * rounding of the readings shown to the player. Most tests start from one made-up coupe, held flat
 * out in first for a number of steps. A car changes only through calls such as shiftTo, step and
 * boost, so their order decides the result.
 */
#include <gtest/gtest.h>

#include "racing/physics/racing_car.h"
#include "racing/physics/readings.h"

namespace racing {
namespace {

// The 201 hp lie just above the 200 that wheelspin has to exceed. The weight is given in pounds,
// hence the division of 1300 kg.
career::CarSpec coupe(double torque = 200) {
    return {.hp = 201,
            .torque = torque,
            .maxRPM = 7000,
            .optimalRPM = 5000,
            .weight = 1300 / kKilogramsPerPound,
            .ratios = {3.5, 2, 1.4, 1},
            .totalGears = 4,
            .finalDrive = 4,
            .wheelRadius = 0.33};
}

// A new car is in neutral, so it has to be shifted before the steps can move it. With 0 steps it
// comes back at rest in first.
RacingCar flatOutInFirst(int steps) {
    RacingCar car(coupe());
    car.shiftTo(1);
    for (int step = 0; step < steps; ++step) car.step(true);
    return car;
}

TEST(RacingCar, LaunchesByTheForceModel) {
    const RacingCar car = flatOutInFirst(1);
    // From rest, the speed after one step divided by the step's length is the acceleration.
    EXPECT_NEAR(car.velocity() / kDt, 3.645, 0.001);
    EXPECT_NEAR(car.rpm(), 949.2, 0.1);
    EXPECT_EQ(car.distance(), 0) << "distance goes by the speed of the step before";
}

TEST(RacingCar, StandsInNeutralWhateverThePedalDoes) {
    RacingCar car(coupe());
    car.step(true);
    // A gear below neutral is held at 0.
    car.shiftTo(-1);
    car.step(true);
    EXPECT_EQ(car.gear(), 0);
    EXPECT_EQ(car.velocity(), 0);
    EXPECT_EQ(car.rpm(), kIdleRPM);
}

TEST(RacingCar, LosesOffThePedalWhatItWouldHaveGained) {
    RacingCar pulling = flatOutInFirst(30);
    // A copy, so both cars take their next step from exactly the same state.
    RacingCar coasting = pulling;
    const double before = pulling.velocity();
    pulling.step(true);
    coasting.step(false);
    EXPECT_NEAR(before - coasting.velocity(), pulling.velocity() - before, 1e-12);
}

TEST(RacingCar, HoversAtTheRevLimitUntilItIsShifted) {
    // After 150 steps the car is already on the limiter, and 60 more must neither pass 7000 nor
    // drop out of the band.
    RacingCar car = flatOutInFirst(150);
    for (int step = 0; step < 60; ++step) {
        car.step(true);
        ASSERT_TRUE(car.inRedlineBand());
        ASSERT_LE(car.rpm(), 7000);
    }
    const double speed = car.velocity();
    // The shift alone moves the revs out of the band, before another step is taken, and leaves the
    // speed as it was.
    car.shiftTo(2);
    EXPECT_FALSE(car.inRedlineBand());
    EXPECT_EQ(car.velocity(), speed);

    car.shiftTo(0);
    EXPECT_TRUE(car.inRedlineBand()) << "neutral keeps the first gear's ratio";
    // The coupe has four gears, so a fifth is held at 4.
    car.shiftTo(5);
    EXPECT_EQ(car.gear(), 4);
}

TEST(RacingCar, NitrousRoundsUpAndCannotStartAStandingCar) {
    RacingCar standing(coupe());
    standing.boost();
    EXPECT_EQ(standing.velocity(), 0);

    RacingCar car = flatOutInFirst(1);
    // A whole speed goes up too: the first boost lifts a fraction to 1, the next makes it 2.
    for (const double expected : {1, 2, 3, 4}) {
        car.boost();
        EXPECT_EQ(car.velocity(), expected);
    }
}

TEST(RacingCar, SpinsOnlyFromRestInFirstWithOver200Hp) {
    EXPECT_TRUE(flatOutInFirst(0).wouldSpin());
    EXPECT_FALSE(flatOutInFirst(3).wouldSpin());
    career::CarSpec weaker = coupe();
    weaker.hp = 200;
    RacingCar car(weaker);
    car.shiftTo(1);
    EXPECT_FALSE(car.wouldSpin());
}

/// The figures were worked out apart from this code. The stronger car ends on the limiter in top gear.
TEST(RacingCar, AnOpponentRunsTheStripInAFixedTime) {
    for (const auto& [torque, steps, speed] : {std::tuple{200, 497, 37.747579347}, {900, 294, 52.757306562}}) {
        RacingCar car(coupe(torque));
        int taken = 0;
        // The bound stops a car that never finishes from hanging the test; it would then fail on
        // the number of steps.
        for (; !car.finished() && taken < 1000; ++taken) {
            car.shiftAutomatically();
            car.step(true);
        }
        EXPECT_EQ(taken, steps);
        EXPECT_NEAR(car.velocity(), speed, 1e-6);
        EXPECT_EQ(car.gear(), 4);
    }
}

TEST(Readings, FollowTheChosenUnit) {
    EXPECT_EQ(speedReading(30, false), 95);
    EXPECT_EQ(speedReading(30, true), 59);
    EXPECT_EQ(tripReading(0.4, false), "0.400 km");
    EXPECT_EQ(tripReading(0.4, true), "0.248 mi");
    // The same 497 steps as the weaker car's run above, rounded to hundredths.
    EXPECT_EQ(timeReading(497 * kDt), 16.57);
}

}  // namespace
}  // namespace racing
