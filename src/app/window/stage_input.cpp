#include "app/window/stage_input.h"

#include <bit>

#include <QGuiApplication>
#include <QInputMethod>

namespace app {
namespace {

constexpr int kMouseFinger = 0;
constexpr QPointF kOffStage(-1, -1);

int freeFinger(const std::map<int, int>& fingers) {
    int finger = kMouseFinger + 1;
    while (std::ranges::any_of(fingers, [&](const auto& entry) { return entry.second == finger; })) ++finger;
    return finger;
}

}  // namespace

StageInput::StageInput(stage::Stage& stage, const QWindow& window)
    : stage_(stage), input_(stage.input()), window_(window), focusChanged_(input_.focusChanged.connect([](bool typing) {
          QGuiApplication::inputMethod()->reset();
          QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
          QGuiApplication::inputMethod()->setVisible(typing);
      })) {}

bool StageInput::handle(QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: mouse(static_cast<QMouseEvent&>(event)); break;
        case QEvent::Leave:
            if (!QGuiApplication::mouseButtons()) input_.move(kMouseFinger, kOffStage);
            break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: touch(static_cast<QTouchEvent&>(event)); break;
        case QEvent::TouchCancel:
        case QEvent::FocusOut:
        case QEvent::WindowBlocked: letGo(); break;
        case QEvent::NativeGesture: gesture(static_cast<QNativeGestureEvent&>(event)); break;
        case QEvent::Wheel: wheel(static_cast<QWheelEvent&>(event)); break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: key(static_cast<QKeyEvent&>(event)); break;
        case QEvent::InputMethod: compose(static_cast<QInputMethodEvent&>(event)); break;
        case QEvent::InputMethodQuery: answer(static_cast<QInputMethodQueryEvent&>(event)); return true;
        default: return false;
    }
    // A touch that nobody accepts comes again as a mouse click.
    event.accept();
    if (input_.focus()) QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
    return true;
}

QTransform StageInput::toWindow() const {
    const double ratio = window_.devicePixelRatio();
    return stage_.viewTransform() * QTransform::fromScale(1 / ratio, 1 / ratio);
}

void StageInput::mouse(const QMouseEvent& event) {
    const QPointF position = onStage(event.position());
    if (event.type() == QEvent::MouseMove) return input_.move(kMouseFinger, position);
    if (event.button() != Qt::LeftButton) return;
    if (event.type() == QEvent::MouseButtonPress) return input_.press(kMouseFinger, position);
    input_.release(kMouseFinger, position);
}

void StageInput::touch(const QTouchEvent& event) {
    // Fingers on a trackpad are not on the picture.
    if (event.deviceType() == QInputDevice::DeviceType::TouchPad) return;
    for (const QEventPoint& point : event.points()) {
        const QPointF position = onStage(point.scenePosition());
        if (point.state() == QEventPoint::Pressed) {
            input_.press(fingers_.emplace(point.id(), freeFinger(fingers_)).first->second, position);
        } else if (point.state() == QEventPoint::Released) {
            if (const auto lifted = fingers_.extract(point.id())) input_.release(lifted.mapped(), position);
        } else if (point.state() == QEventPoint::Updated && fingers_.contains(point.id())) {
            input_.move(fingers_[point.id()], position);
        }
    }
}

void StageInput::gesture(const QNativeGestureEvent& event) {
    if (event.gestureType() == Qt::ZoomNativeGesture) input_.pinch(onStage(event.position()), 1 + event.value());
    if (event.gestureType() == Qt::RotateNativeGesture) input_.turn(onStage(event.position()), event.value());
}

void StageInput::wheel(const QWheelEvent& event) {
    const double notches = event.angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep};
    if (notches != 0) input_.wheel(onStage(event.position()), notches);
}

void StageInput::key(const QKeyEvent& event) {
    const bool down = event.type() == QEvent::KeyPress;
    // A held key is reported as released before each repeat.
    if (!down && event.isAutoRepeat()) return;
    input_.key({.key = event.key(),
                .modifiers = event.modifiers(),
                .text = event.text(),
                .down = down,
                .repeat = event.isAutoRepeat()});
}

void StageInput::compose(const QInputMethodEvent& event) {
    // An on-screen keyboard corrects a word by replacing what lies before the caret.
    const int replaced = std::min(-event.replacementStart(), event.replacementLength());
    for (int i = 0; i < replaced && input_.focus(); ++i) input_.focus()->key({.key = Qt::Key_Backspace});
    if (input_.focus()) input_.focus()->inputText(event.commitString(), event.preeditString());
    stage_.settle();
}

void StageInput::answer(QInputMethodQueryEvent& event) const {
    event.setValue(Qt::ImEnabled, false);
    const stage::KeyTarget* field = input_.focus();
    for (auto rest = static_cast<unsigned>(event.queries().toInt()); field && rest != 0; rest &= rest - 1) {
        const auto query = static_cast<Qt::InputMethodQuery>(1U << std::countr_zero(rest));
        const QVariant value = field->inputQuery(query);
        event.setValue(query, query == Qt::ImCursorRectangle ? toWindow().mapRect(value.toRectF()) : value);
    }
    event.accept();
}

void StageInput::letGo() {
    fingers_.clear();
    input_.cancel();
}

}  // namespace app
