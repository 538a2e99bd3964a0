/*
 * Checks how nodes are measured, ordered and animated. Geometry and child order work on loose
 * nodes without a stage, while tweens and transitions move as a stage's time is advanced, so those
 * tests start one, advance through part of it and look at what has changed.
 */
#include "stage/node.h"

#include <gmock/gmock.h>

#include "stage/clip.h"
#include "stage/stage.h"
#include "stage/transitions.h"

namespace stage {
namespace {

TEST(Node, MeasuresAndSizesByBounds) {
    Node holder;
    Node& box = holder.addPicture(filled(QRectF(-10, -20, 20, 40), Qt::red));
    box.moveTo(100, 0).setWidth(60);
    // A width of 60 is three times the drawn 20, so the box reaches 30 to either side of x 100.
    EXPECT_EQ(holder.bounds(), QRectF(70, -20, 60, 40));

    box.setRotation(90);
    EXPECT_EQ(box.width(), 40);
    // The stretch comes before the turn: 10 becomes 30 along x, which then points down.
    EXPECT_EQ(box.toStage({10, 0}), QPointF(100, 30)) << "turns clockwise";

    Node& marker = holder.add().setBounds({0, 0, 10, 10});
    // Turned, the box covers x 80 to 120.
    EXPECT_TRUE(marker.moveTo(115, 25).overlaps(box));
    EXPECT_FALSE(marker.moveTo(121, 25).overlaps(box));
}

TEST(Node, ReordersItsChildren) {
    Node parent;
    for (const char* name : {"a", "b", "c"}) parent.add(name);
    parent["a"].raise();
    parent["c"].setIndex(0);
    EXPECT_EQ(parent.childAt(0).name() + parent.childAt(1).name() + parent.childAt(2).name(), "cba");
}

TEST(Clip, ShowsOnePageAndStopsAtTheEnds) {
    Clip clip;
    const Node& off = clip.addFrame("off");
    const Node& on = clip.addFrame("on");
    EXPECT_TRUE(off.visible() && !on.visible());
    clip.nextFrame().nextFrame();
    EXPECT_EQ(clip.label(), "on");
    EXPECT_TRUE(!off.visible() && on.visible());
    // Frames count from 1, and a step past either end stays put.
    EXPECT_EQ(clip.gotoLabel("off").prevFrame().frame(), 1);
}

TEST(Tween, ALaterOneTakesOverOnlyWhatItNames) {
    Stage stage;
    Node& node = stage.add();
    std::string ended;
    node.tween({.x = 100, .y = 100, .done = [&] { ended += "first "; }});
    node.tween({.alpha = 0, .done = [&] { ended += "replaced "; }});
    stage.advance(500ms);
    // x sets out from 50, where the first tween has brought it, and is at 25 after another 500 ms.
    // The first keeps y and still ends; the second loses alpha, its one property, so its done is
    // not called.
    node.tween({.x = 0, .alpha = 1, .done = [&] { ended += "last"; }});

    stage.advance(500ms);
    EXPECT_EQ(node.position(), QPointF(25, 100));
    stage.advance(500ms);
    EXPECT_EQ(node.x(), 0);
    EXPECT_EQ(ended, "first last");
    EXPECT_FALSE(stage.animating());
}

TEST(Tween, WaitsForAStageAndDiesWithItsNode) {
    Stage stage;
    bool done = false;
    auto waiting = std::make_unique<Node>();
    waiting->tween({.x = 100, .done = [&] { done = true; }});
    // These 5 seconds do not count, as the tween begins when the node joins a stage.
    stage.advance(5s);
    const Ref<> node = &stage.adopt(std::move(waiting));
    stage.advance(250ms);
    EXPECT_EQ(node->x(), 25);

    node->remove();
    stage.advance(5s);
    EXPECT_FALSE(node);
    EXPECT_FALSE(done);
}

TEST(Transitions, EndWhereTheNodeStoodEvenWhenRestarted) {
    for (const auto arrive : {zoomIn, photoFlash, flyIn}) {
        Stage stage;
        Node& node = stage.addPicture(filled(QRectF(0, 0, 50, 50), Qt::red)).moveTo(300, 200).setScale(2);
        const QImage rest = stage.capture();
        for (int start = 0; start < 2; ++start) {
            // The second start finds the node in mid-flight and must still aim for its resting
            // place, not for where it happens to be.
            arrive(node, 1s, QEasingCurve::Linear);
            stage.advance(300ms);
            EXPECT_NE(stage.capture(), rest);
        }
        stage.advance(1s);
        EXPECT_EQ(stage.capture(), rest);
    }
}

}  // namespace
}  // namespace stage
