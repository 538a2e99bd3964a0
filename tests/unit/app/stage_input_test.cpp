/*
 * Passes hand-made Qt events through StageInput and checks what arrives at the stage's controls,
 * key listeners and text field. The fixture holds one stage, one window and the input between
 * them, and tests name positions in stage units that inWindow() turns into window pixels.
 */
#include "app/window/stage_input.h"

#include <gmock/gmock.h>

#include "stage/text_input.h"

namespace app {
namespace {

using stage::Touch;
using testing::ElementsAre;

/// A window of twice the stage's size, with a bar of 100 on either side.
class WindowInput : public testing::Test {
protected:
    // Less the two bars, 1920 by 1280 remains, which at twice the size makes a stage of 960 by
    // 640.
    WindowInput() { stage_.setViewport({2120, 1280}); }

    static QPointF inWindow(double x, double y) { return {100 + 2 * x, 2 * y}; }
    // Also asserts that the event was taken; it needs a temporary, so named events go to
    // input_.handle() directly.
    void send(QEvent&& event) { EXPECT_TRUE(input_.handle(event)); }
    void touch(int id, QEventPoint::State state, QPointF at) {
        send(QTouchEvent(QEvent::TouchUpdate, &screen_, {}, {QEventPoint(id, state, at, at)}));
    }

    const QPointingDevice screen_{
        "screen", 1, QInputDevice::DeviceType::TouchScreen, QPointingDevice::PointerType::Finger, {}, 10, 0};
    stage::Stage stage_;
    QWindow window_;
    // Declared last because it is built from the stage and the window above it.
    StageInput input_{stage_, window_};
};

TEST_F(WindowInput, OneFingerHoldsAControlWhileAnotherTaps) {
    std::vector<std::string> heard;
    for (const auto& [name, x] : {std::pair{"gas", 0.0}, {"nitrous", 900.0}}) {
        stage::Node& control = stage_.add(name).setHitArea({x, 0, 50, 50});
        control.on(Touch::Click, [&] { heard.push_back("click " + control.name()); });
        control.on(Touch::Lift, [&] { heard.push_back("lift " + control.name()); });
    }
    touch(700, QEventPoint::Pressed, inWindow(45, 45));
    touch(701, QEventPoint::Pressed, inWindow(905, 5));
    touch(701, QEventPoint::Released, inWindow(905, 5));
    // Once cancelled, the gas finger ends in one lift and no click, even though its release still
    // follows.
    send(QTouchEvent(QEvent::TouchCancel, &screen_));
    touch(700, QEventPoint::Released, inWindow(45, 45));
    EXPECT_THAT(heard, ElementsAre("click nitrous", "lift nitrous", "lift gas"));
}

TEST_F(WindowInput, AHeldKeyStaysDownUntilItIsReleasedOrTheFocusGoes) {
    std::vector<bool> downs;
    stage_.input().keys.listen([&](const stage::KeyEvent& key) {
        // Repeated presses are skipped, but a release is recorded even when marked as a repeat, so
        // one that wrongly ended the hold would show up.
        if (!key.repeat || !key.down) downs.push_back(key.down);
    });
    send(QKeyEvent(QEvent::KeyPress, Qt::Key_Space, {}));
    send(QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, {}, " ", true));
    send(QKeyEvent(QEvent::KeyPress, Qt::Key_Space, {}, " ", true));
    EXPECT_THAT(downs, ElementsAre(true));
    send(QFocusEvent(QEvent::FocusOut));
    EXPECT_THAT(downs, ElementsAre(true, false));
}

TEST_F(WindowInput, WheelAndTrackpadPinchWhatLiesUnderThePointer) {
    double scale = 1;
    stage_.add().setHitArea({0, 0, 50, 50}).on(Touch::Pinch, [&](const stage::TouchEvent& pinch) {
        scale *= pinch.scale;
    });
    const auto pinchAt = [&](QPointF at) {
        send(QNativeGestureEvent(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, at, at, at, 0.5,
                                 {}));
        send(QWheelEvent(at, at, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false));
    };
    // The control ends at x = 50, so 55 misses it and 45 hits it.
    pinchAt(inWindow(55, 40));
    EXPECT_EQ(scale, 1);
    pinchAt(inWindow(45, 40));
    // The zoom gesture of 0.5 multiplies by 1.5, and one wheel notch of 120 by 1.1.
    EXPECT_DOUBLE_EQ(scale, 1.5 * 1.1);
}

TEST_F(WindowInput, AnInputMethodComposesAndCorrectsInTheFocusedField) {
    const QRectF box(100, 100, 300, 40);
    auto& field = stage_.add<stage::TextInput>("name", box, stage::TextStyle{});
    const auto ask = [&](Qt::InputMethodQuery query) {
        QInputMethodQueryEvent event(Qt::ImQueryAll);
        input_.handle(event);
        return event.value(query);
    };
    EXPECT_FALSE(ask(Qt::ImEnabled).toBool());
    send(QMouseEvent(QEvent::MouseButtonPress, inWindow(110, 120), {}, Qt::LeftButton, Qt::LeftButton, {}));
    EXPECT_TRUE(ask(Qt::ImEnabled).toBool());
    // The answer is in window pixels: the box has its middle at y = 120 on the stage, hence 240.
    EXPECT_EQ(ask(Qt::ImCursorRectangle).toRectF().center().y(), 240);

    // Text still being composed stays out of the field until it is committed.
    send(QInputMethodEvent("zo", {}));
    EXPECT_EQ(field.text(), "");
    QInputMethodEvent commit;
    commit.setCommitString("Zoe");
    input_.handle(commit);
    // Replaces one character, starting one before the cursor, so the final "e" gives way to "ë".
    commit.setCommitString("ë", -1, 1);
    input_.handle(commit);
    EXPECT_EQ(field.text(), "Zoë");
}

}  // namespace
}  // namespace app
