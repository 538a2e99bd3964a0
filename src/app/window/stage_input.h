#pragma once

#include <QWindow>
#include <QtGui/qevent.h>

#include "stage/stage.h"

namespace app {

/// Turns what a window hears from mouse, touch screen, trackpad, keyboard and input method into the stage's input.
class StageInput {
public:
    StageInput(stage::Stage& stage, const QWindow& window);

    /// Whether the event was one of these.
    bool handle(QEvent& event);

private:
    /// From stage units to the window's.
    QTransform toWindow() const;
    QPointF onStage(QPointF point) const { return toWindow().inverted().map(point); }

    void mouse(const QMouseEvent& event);
    void touch(const QTouchEvent& event);
    void gesture(const QNativeGestureEvent& event);
    void wheel(const QWheelEvent& event);
    void key(const QKeyEvent& event);
    void compose(const QInputMethodEvent& event);
    void answer(QInputMethodQueryEvent& event) const;
    void letGo();

    stage::Stage& stage_;
    stage::Input& input_;
    const QWindow& window_;
    /// The system's ids, which only ever grow, of the touches that are down, and the finger that each one is.
    std::map<int, int> fingers_;
    base::Connection focusChanged_;
};

}  // namespace app
