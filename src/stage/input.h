#pragma once

#include <map>

#include "stage/node.h"

namespace stage {

/// The gap of a double tap. A press this soon after another, where that one landed, acts only on what that one
/// pressed: anything else has just come under the finger, and the tap was not meant for it.
inline constexpr base::Millis kDoubleTapGap = 300ms;
/// How far apart, in stage units, the two taps of a double tap may land.
inline constexpr double kDoubleTapReach = 40;

/// Turns fingers, gestures and keys into events of the nodes. All positions are stage coordinates.
class Input {
public:
    explicit Input(Stage& stage) : stage_(stage) {}

    void press(int finger, QPointF position);
    /// A finger that is not down hovers, as a mouse does.
    void move(int finger, QPointF position);
    void release(int finger, QPointF position);
    /// Lifts every finger and key without a release or a click, as when the window loses the focus.
    void cancel();
    /// Two fingers down make these two by themselves; a trackpad reports them directly.
    void pinch(QPointF position, double scale);
    void turn(QPointF position, double degrees);
    /// A pinch or a turn, whichever the area under the pointer listens for.
    void wheel(QPointF position, double notches);
    void key(const KeyEvent& event);

    /// The innermost, top-most node that a finger at `position` lands on; null if it lands on nothing.
    Node* nodeAt(QPointF position) const;

    /// Makes `node` follow the finger of `press` until that is lifted, keeping the offset it was grabbed at. `limits`
    /// holds its position, in its parent's coordinates.
    void startDrag(Node& node, const TouchEvent& press, std::optional<QRectF> limits = {});
    void stopDrag(const Node& node);

    /// Gives the keyboard to `node`, which must be a `KeyTarget`, until a press lands elsewhere. Null takes it away.
    void setFocus(Node* node);
    KeyTarget* focus() const;

    /// Keys that no text field took.
    base::Signal<const KeyEvent&> keys;
    /// Every finger that is lifted, over a node or not.
    base::Signal<const TouchEvent&> lifted;
    /// Whether a text field now has the keyboard.
    base::Signal<bool> focusChanged;

    /// Takes the keyboard from a field that has left the screen.
    void dropStaleFocus();

private:
    /// A node and its ancestors, innermost first.
    using Chain = std::vector<Ref<>>;

    struct Finger {
        bool down = false;
        QPointF position;
        QPointF pressPosition;
        Chain pressed;
        Chain over;
        Ref<> dragged;
        QPointF grabOffset;
        std::optional<QRectF> dragLimits;
    };

    TouchEvent eventOf(Touch kind, int finger, Node* target) const;
    void deliver(const Chain& chain, const TouchEvent& event) const;
    void rollTo(int finger, Node* node);
    void lift(int finger);
    void follow(const Finger& finger) const;
    /// Whether somebody took the move as a pinch or a turn.
    bool recogniseGesture(int moved, QPointF from);
    Node* gestureListener(QPointF position, Touch kind) const;
    bool gesture(TouchEvent event) const;
    /// Whether `target` has taken the place of what the last press, taken or refused, landed on.
    bool cameUnderFinger(const Node* target, QPointF position) const;

    struct Press {
        QPointF position;
        base::Millis moment;
        Ref<> target;
    };

    Stage& stage_;
    std::map<int, Finger> fingers_;
    std::optional<Press> lastPress_;
    std::vector<int> heldKeys_;
    Ref<> focus_;
    bool focused_ = false;
};

}  // namespace stage
