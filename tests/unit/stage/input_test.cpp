/*
 * Plays touches, wheel steps and keys into a stage's input and checks what the nodes hear.
 * Handlers set up through the fixture append to one shared list, so a single comparison shows both
 * the order of events and which ones stayed away. Two tests also advance the stage, because
 * refused presses and double taps depend on the time between touches.
 */
#include "stage/input.h"

#include <gmock/gmock.h>

#include "stage/stage.h"

namespace stage {
namespace {

using testing::ElementsAre;

class InputTest : public testing::Test {
protected:
    Node& box(double x, double y) { return stage.addPicture(filled(QRectF(0, 0, 100, 100), Qt::red)).moveTo(x, y); }
    void record(Node& node, std::initializer_list<Touch> kinds) {
        for (const Touch kind : kinds) node.on(kind, [this](const TouchEvent& event) { heard.push_back(event.kind); });
    }

    Stage stage;
    // Initialised from stage, so it must be declared after it.
    Input& input = stage.input();
    std::vector<Touch> heard;
};

TEST_F(InputTest, AClickNeedsPressAndReleaseOnTheNode) {
    using enum Touch;
    record(box(0, 0), {Press, Release, Click, RollOver, RollOut, Lift});
    input.press(0, {50, 50});
    input.release(0, {50, 50});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(RollOver, Press, Release, Click, Lift, RollOut));

    input.press(0, {50, 50});
    input.release(0, {500, 50});
    // Lift goes to the pressed node wherever the finger ends, while Release and Click need it to
    // end on the node.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(RollOver, Press, RollOut, Lift));

    input.press(0, {500, 50});
    input.release(0, {50, 50});
    // The press landed elsewhere, so the node hears the release over it but neither Click nor
    // Lift.
    EXPECT_THAT(heard, ElementsAre(RollOver, Release, RollOut));
}

TEST_F(InputTest, HitsByShapeAndLetsTouchesThroughScenery) {
    Node& disc = stage.addPicture(drawn({0, 0, 100, 100}, [](QPainter& painter) {
        painter.setBrush(Qt::red);
        painter.drawEllipse(0, 0, 100, 100);
    }));
    disc.onPress([] {});
    Node& cover = box(0, 0);
    // The cover lies on top but has no handler, so the point passes through it.
    EXPECT_EQ(input.nodeAt({50, 50}), &disc);
    // This corner is about 65 from the disc's centre, outside its radius of 50 though within its
    // bounds.
    EXPECT_EQ(input.nodeAt({4, 4}), nullptr);
    disc.setHitArea({0, 0, 10, 10});
    EXPECT_EQ(input.nodeAt({4, 4}), &disc);

    // Solid stops touches without a handler. The clip below then cuts the corner out of the cover,
    // and the disc is found again.
    cover.setTouchable(Touchable::Solid);
    EXPECT_EQ(input.nodeAt({4, 4}), &cover);
    cover.setClip(QRectF(50, 50, 50, 50));
    EXPECT_EQ(input.nodeAt({4, 4}), &disc);
}

TEST_F(InputTest, AHandlerMayRemoveItsOwnNode) {
    // The Ref turns false once the node is destroyed, which shows that this happens after the
    // handler and before press returns.
    const Ref<> node = &box(0, 0);
    node->onPress([&] {
        node->remove();
        EXPECT_TRUE(node) << "it lives until the handler has returned";
    });
    record(*node, {Touch::Release, Touch::Lift});
    input.press(0, {50, 50});
    EXPECT_FALSE(node);
    input.release(0, {50, 50});
    EXPECT_TRUE(heard.empty());
}

TEST_F(InputTest, EachFingerDragsItsOwnNodeWithinItsLimits) {
    Node& left = box(0, 0);
    Node& right = box(400, 0);
    left.onPress([&](const TouchEvent& press) { input.startDrag(left, press, QRectF(0, 0, 200, 0)); });
    right.onPress([&](const TouchEvent& press) { input.startDrag(right, press); });
    input.press(0, {10, 10});
    input.press(1, {410, 10});
    input.move(0, {900, 300});
    // The release itself carries the drag to its point, 10 right and 50 down from the press. The
    // move after it finds no drag left.
    input.release(1, {420, 60});
    input.move(1, {0, 0});
    EXPECT_EQ(left.position(), QPointF(200, 0));
    EXPECT_EQ(right.position(), QPointF(410, 50));
}

TEST_F(InputTest, TwoFingersAndTheWheelMakeGestures) {
    Node& area = box(0, 0).setScale(6);
    double scale = 1;
    double degrees = 0;
    area.on(Touch::Turn, [&](const TouchEvent& turn) { degrees += turn.degrees; });
    auto pinching = area.connect(Touch::Pinch, [&](const TouchEvent& pinch) { scale *= pinch.scale; });
    input.press(0, {200, 200});
    input.press(1, {300, 200});
    // From 100 apart side by side to 200 apart one below the other: twice the distance and a
    // quarter turn clockwise.
    input.move(1, {200, 400});
    EXPECT_NEAR(scale, 2, 1e-9);
    EXPECT_NEAR(degrees, 90, 1e-9);

    // The wheel pinches while a pinch handler is connected, and turns once that is cut.
    input.wheel({50, 50}, 1);
    EXPECT_GT(scale, 2.05);
    EXPECT_NEAR(degrees, 90, 1e-9);
    pinching.disconnect();
    input.wheel({50, 50}, 1);
    EXPECT_GT(degrees, 91);
}

TEST_F(InputTest, CancellingLiftsFingersAndKeysWithoutAClick) {
    record(box(0, 0), {Touch::Click, Touch::Lift});
    bool spaceDown = false;
    input.keys.listen([&](const KeyEvent& key) { spaceDown = key.down; });
    input.press(0, {50, 50});
    input.key({.key = Qt::Key_Space});
    ASSERT_TRUE(spaceDown);
    input.cancel();
    EXPECT_THAT(heard, ElementsAre(Touch::Lift));
    EXPECT_FALSE(spaceDown);
}

TEST_F(InputTest, APressThatIsRefusedActsNeitherNowNorWhenItIsLifted) {
    using enum Touch;
    record(box(0, 0), {Press});
    Node& dialog = stage.add();
    record(dialog.addPicture(filled(QRectF(0, 0, 100, 100), Qt::blue)), {Press, Drag, Release, Click, Lift});
    dialog.refusePresses(300ms);

    input.press(0, {50, 50});
    input.move(0, {60, 60});
    input.release(0, {60, 60});
    // Pressed within the 300 ms but lifted after them: the refusal is settled at the press and
    // holds for the whole touch.
    input.press(0, {50, 50});
    stage.advance(400ms);
    input.release(0, {50, 50});
    EXPECT_TRUE(heard.empty()) << "nor does it reach what lies beneath";

    input.press(0, {50, 50});
    input.release(0, {50, 50});
    EXPECT_THAT(heard, ElementsAre(Press, Release, Click, Lift));
}

TEST_F(InputTest, TheSecondTapOfADoubleTapActsOnlyOnWhatTheFirstPressed) {
    // What lay beneath the first and is bared by it, what the first brought in above itself, and the first itself.
    Node& unveiled = box(0, 0);
    Node& lock = box(0, 0);
    Node& opener = box(200, 0);
    Node& veil = box(200, 0).setVisible(false);
    Node& again = box(400, 0);
    std::vector<std::string> taps;
    const auto listen = [&taps](Node& node, std::string name) {
        node.onPress([&taps, name] { taps.push_back(name); });
    };
    lock.onPress([&] { lock.setVisible(false); });
    opener.onPress([&] { veil.setVisible(true); });
    listen(unveiled, "unveiled");
    listen(veil, "veil");
    listen(again, "again");
    const auto tap = [this](QPointF point) {
        input.press(0, point);
        input.release(0, point);
    };

    // At the first two points the first tap changes what lies under the finger, so the second, 100
    // ms later, falls on a node that the first did not press and is dropped. The third point keeps
    // its node, and both taps count.
    for (const QPointF point : {QPointF(50, 50), QPointF(250, 50), QPointF(450, 50)}) {
        tap(point);
        stage.advance(100ms);
        tap(point);
    }
    EXPECT_THAT(taps, ElementsAre("again", "again"));

    stage.advance(kDoubleTapGap);
    tap({50, 50});
    tap({250, 50});
    EXPECT_THAT(taps, ElementsAre("again", "again", "unveiled", "veil"));
}

}  // namespace
}  // namespace stage
