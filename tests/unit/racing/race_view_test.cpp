/*
 * Runs the race scene on a stage of its own and checks how the scenery, cars and effects move. The
 * view reads the fixture's vars as they stand while frames go by, so a test sets them, advances
 * the clock by whole frames and looks at the pieces.
 */
#include "racing/view/race_view.h"

#include <gtest/gtest.h>

namespace racing {
namespace {

std::unique_ptr<stage::Node> block() {
    auto drawing = std::make_unique<stage::Node>();
    drawing->setPicture(stage::filled(QRectF(100, 200, 600, 100), Qt::red));
    return drawing;
}

class RaceViewTest : public testing::Test {
protected:
    // Found afresh on each call, so no reference is held over a redraw such as the one a resize
    // causes.
    stage::Node& piece(std::string_view name) { return stage.underlay().childAt(0)[name]; }
    double sidewalk(std::string_view name) { return piece("roadside")[name].x(); }
    void frames(int count) { stage.advance(count * stage::Clock::kFrame); }

    stage::Stage stage;
    base::Random random{1};
    RaceVars vars{.engineStarted = true};
    // Declared last because it is built from the members above and must be destroyed before them.
    RaceView view{stage, vars, random, block(), block()};
};

TEST_F(RaceViewTest, MovesByTheSpeedsOnceTheEngineRuns) {
    // Assigning the whole struct also puts engineStarted back to its default, so two frames leave
    // the sidewalk at its starting place, -88.
    vars = {.velocity = 50, .opponent_velocity = 60, .nos = true};
    frames(2);
    EXPECT_EQ(sidewalk("sidewalk1"), -88);
    EXPECT_FALSE(piece("nosBlur").visible());

    vars.engineStarted = true;
    frames(3);
    // Three frames at 50 take it from -88 to -238. The opponent gains 60 - 50 a frame, which makes
    // 30.
    EXPECT_EQ(sidewalk("sidewalk1"), -238);
    EXPECT_EQ(piece("oppTexture").x(), 30);
    EXPECT_FALSE(piece("carTexture")["carTexture1"].visible());
    EXPECT_TRUE(piece("carTexture")["carTexture4"].visible());
    EXPECT_TRUE(piece("nosBlur").visible());
}

TEST_F(RaceViewTest, TheSidewalkNeverRunsOut) {
    vars.velocity = 317;
    // A gap might last a single frame, so both edges are checked after each one: the first piece
    // must reach the left edge and the second the right.
    for (int frame = 0; frame < 60; ++frame) {
        frames(1);
        ASSERT_LE(sidewalk("sidewalk1"), 0);
        ASSERT_GE(piece("roadside")["sidewalk2"].boundsInParent().right(), stage::kWidth);
    }
}

TEST_F(RaceViewTest, WheelSmokeRisesOnlyFromRestAndPlaysOnce) {
    vars.wheelSmoke = true;
    // Even a crawl is too fast for smoke to start.
    vars.velocity = 0.25;
    frames(1);
    EXPECT_FALSE(piece("wheelsmokeMC").visible());
    vars.velocity = 0;
    frames(1);
    vars.velocity = 5;
    frames(20);
    EXPECT_TRUE(piece("wheelsmokeMC").visible());
    // The smoke flag is still set, so a piece hidden by now shows that the smoke does not start
    // over.
    frames(15);
    EXPECT_FALSE(piece("wheelsmokeMC").visible());
}

TEST_F(RaceViewTest, IsDrawnAnewForAResizedWindowAndCarriesOn) {
    vars.opponent_velocity = 1;
    frames(5);
    stage.setViewport({1920, 1500});
    frames(10);
    // The block is 600 units wide and is drawn here at 2.7 pixels to the unit.
    EXPECT_EQ(piece("carTexture").childAt(0).picture()->pixels()->width(), 1620);
    // Five frames before the resize and ten after it, at 1 unit each.
    EXPECT_EQ(piece("oppTexture").x(), 15);
}

}  // namespace
}  // namespace racing
