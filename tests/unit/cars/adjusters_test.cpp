/*
 * Steps the wheel size, camber, tint and ride height of a car until an adjuster refuses, then
 * checks where the parts ended up. Each adjuster changes the car's nodes and returns whether
 * another step was possible, so the number of accepted steps measures its range.
 */
#include "cars/adjusters.h"

#include <gmock/gmock.h>

namespace cars {
namespace {

/// How many steps are taken before one is refused.
int stepsUntilRefused(const std::function<bool()>& step) {
    // The refusing call is not counted, though it may still move something. The cap ends the loop
    // for an adjuster that never refuses.
    int taken = 0;
    while (taken < 1000 && step()) ++taken;
    return taken;
}

struct Adjusters : testing::Test {
    stage::Node holder;
    // The members depend on their order: the car is built in the holder, and side refers into the
    // car.
    Car car = fillHolder(holder, 4);
    stage::Node& side = car[View::Side];
};

TEST_F(Adjusters, WheelsStepBackAtTheMarkerAndStayPutAtTheSmallest) {
    const int steps = stepsUntilRefused([&] { return growWheels(car); });
    EXPECT_GE(steps, 10);
    // The refused call takes the last step back, so one fewer remains: 10 steps would leave 1.072.
    // That is also why growing works again at once.
    EXPECT_NEAR(side["rimsf"].scaleY(), 1 + 0.008 * (steps - 1), 1e-9);
    EXPECT_TRUE(growWheels(car));

    stepsUntilRefused([&] { return shrinkWheels(car, kCareerSmallestRim); });
    EXPECT_THAT(side["rimsf"].width(), testing::AllOf(testing::Gt(65), testing::Lt(66)));
    EXPECT_NEAR(side["tiresr"].scaleX(), side["rimsf"].scaleX(), 1e-9);
    // The tweak limit is lower than the career one, so the same wheel can shrink further.
    EXPECT_TRUE(shrinkWheels(car, kTweakSmallestRim));
}

TEST_F(Adjusters, CamberPassesEachBoundByOneStep) {
    EXPECT_EQ(stepsUntilRefused([&] { return addPositiveCamber(car); }), 8);
    EXPECT_NEAR(car[View::Rear]["tiresr"].rotation(), 3.2, 1e-9);
    // Eight steps undo the positive camber and 38 more of 0.4 degrees reach 15.2.
    EXPECT_EQ(stepsUntilRefused([&] { return addNegativeCamber(car); }), 8 + 38);
    EXPECT_NEAR(car[View::Rear]["tiresl"].rotation(), 15.2, 1e-9);
    EXPECT_EQ(side["tiresr"].rotation(), 0);
}

TEST_F(Adjusters, TintRunsFromFourToNineTenths) {
    EXPECT_FALSE(lightenTint(car));
    EXPECT_EQ(car.tintAlpha(), 0.4);
    EXPECT_EQ(stepsUntilRefused([&] { return darkenTint(car); }), 5);
    // The match is exact, so drift from adding 0.1 repeatedly, as in 0.7 + 0.1 giving
    // 0.7999999999999999, would fail.
    for (const View view : career::kViews) EXPECT_EQ(car[view]["tint"].alpha(), 0.9);
}

TEST_F(Adjusters, EveryLoweringGivesARaiseBack) {
    side["springsr"].setY(side["rimsr"].y() - 80.5);
    const double roof = car[View::Rear]["roof"].y();
    const double hub = side["rimsr"].y();
    RideHeight height(car);

    const int lowerings = stepsUntilRefused([&] { return height.lower(car); });
    EXPECT_TRUE(side["fskirt"].overlaps(side["maxlowering"]));
    EXPECT_EQ(car[View::Rear]["roof"].y(), roof + lowerings);
    EXPECT_EQ(side["rimsr"].y(), hub);
    // Undoes every lowering and then rises 11 steps above the starting height.
    EXPECT_EQ(stepsUntilRefused([&] { return height.raise(car); }), lowerings + 11);
}

}  // namespace
}  // namespace cars
