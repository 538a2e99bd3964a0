#include "stage/input.h"

#include "stage/hit_test.h"
#include "stage/stage.h"

namespace stage {
namespace {

constexpr double kScalePerNotch = 1.1;
constexpr double kDegreesPerNotch = 5;

std::vector<Ref<>> chainOf(Node* node) {
    std::vector<Ref<>> chain;
    for (; node; node = node->parent()) chain.emplace_back(node);
    return chain;
}

bool inChain(const std::vector<Ref<>>& chain, const Node* node) {
    return node && std::ranges::any_of(chain, [&](const Ref<>& link) { return link.get() == node; });
}

/// The links of `chain` that are, or are not, in `other` too.
std::vector<Ref<>> filtered(std::vector<Ref<>> chain, const std::vector<Ref<>>& other, bool shared) {
    std::erase_if(chain, [&](const Ref<>& link) { return inChain(other, link.get()) != shared; });
    return chain;
}

}  // namespace

Node* Input::nodeAt(QPointF position) const {
    if (!QRectF(QPointF(), stage_.size()).contains(position)) return nullptr;
    // A handler on the stage hears every touch, but must not make the scenery take them.
    return hitNode(stage_, position, [this](const Node& node) { return &node != &stage_ && node.handlesFingers(); });
}

bool Input::cameUnderFinger(const Node* target, QPointF position) const {
    return target && lastPress_ && stage_.clock().now() - lastPress_->moment < kDoubleTapGap &&
           QLineF(position, lastPress_->position).length() < kDoubleTapReach && lastPress_->target.get() != target &&
           target->hitTest(lastPress_->position);
}

void Input::press(int finger, QPointF position) {
    if (fingers_[finger].down) lift(finger);
    Node* target = nodeAt(position);
    const Chain chain = chainOf(target ? target : &stage_);
    Finger& state = fingers_[finger];
    state.position = position;
    const bool stranger = cameUnderFinger(target, position);
    lastPress_ = Press{position, stage_.clock().now(), Ref<>(target)};
    if (stranger || std::ranges::any_of(chain, [](const Ref<>& link) { return link->refusesPresses(); })) {
        // The finger stays up, so that neither this press nor its release can act.
        rollTo(finger, target);
        stage_.settle();
        return;
    }
    state.down = true;
    state.pressPosition = position;
    state.pressed = chain;

    if (focus_ && !inChain(chain, focus_.get())) setFocus(nullptr);
    rollTo(finger, target);
    deliver(chain, eventOf(Touch::Press, finger, target));
    stage_.settle();
}

void Input::move(int finger, QPointF position) {
    const QPointF from = std::exchange(fingers_[finger].position, position);
    if (fingers_[finger].down) {
        if (!recogniseGesture(finger, from)) follow(fingers_[finger]);
        const Chain pressed = fingers_[finger].pressed;
        deliver(pressed, eventOf(Touch::Drag, finger, pressed.front().get()));
    }
    Node* target = nodeAt(position);
    rollTo(finger, target);
    deliver(chainOf(target ? target : &stage_), eventOf(Touch::Move, finger, target));
    stage_.settle();
}

void Input::release(int finger, QPointF position) {
    if (!fingers_[finger].down) return;
    if (fingers_[finger].position != position) move(finger, position);

    Node* target = nodeAt(position);
    const Chain chain = chainOf(target ? target : &stage_);
    const Chain clicked = filtered(chain, fingers_[finger].pressed, true);
    deliver(chain, eventOf(Touch::Release, finger, target));
    deliver(clicked, eventOf(Touch::Click, finger, target));
    lift(finger);
    stage_.settle();
}

void Input::cancel() {
    for (const auto& [finger, state] : std::map(fingers_)) {
        if (state.down) lift(finger);
    }
    for (const int held : std::exchange(heldKeys_, {})) keys({.key = held, .down = false});
    stage_.settle();
}

void Input::lift(int finger) {
    Finger& state = fingers_[finger];
    state.down = false;
    state.dragged = nullptr;
    const Chain pressed = std::exchange(state.pressed, {});
    const TouchEvent event = eventOf(Touch::Lift, finger, pressed.empty() ? nullptr : pressed.front().get());
    deliver(pressed, event);
    rollTo(finger, nullptr);
    lifted(event);
}

TouchEvent Input::eventOf(Touch kind, int finger, Node* target) const {
    const Finger& state = fingers_.at(finger);
    return {.kind = kind,
            .finger = finger,
            .position = state.position,
            .pressPosition = state.pressPosition,
            .target = target};
}

void Input::deliver(const Chain& chain, const TouchEvent& event) const {
    for (const Ref<>& node : chain) {
        if (node && node->stage()) node->deliver(event);
    }
}

void Input::rollTo(int finger, Node* node) {
    const Chain now = chainOf(node);
    const Chain before = std::exchange(fingers_[finger].over, now);
    deliver(filtered(before, now, false), eventOf(Touch::RollOut, finger, node));
    deliver(filtered(now, before, false), eventOf(Touch::RollOver, finger, node));
}

void Input::startDrag(Node& node, const TouchEvent& press, std::optional<QRectF> limits) {
    Finger& state = fingers_[press.finger];
    if (!state.down || !node.parent()) return;
    stopDrag(node);
    state.dragged = &node;
    state.grabOffset = node.position() - node.parent()->fromStage(state.position);
    state.dragLimits = limits;
}

void Input::stopDrag(const Node& node) {
    for (auto& [finger, state] : fingers_) {
        if (state.dragged.get() == &node) state.dragged = nullptr;
    }
}

void Input::follow(const Finger& finger) const {
    if (!finger.dragged || !finger.dragged->parent()) return;
    QPointF place = finger.dragged->parent()->fromStage(finger.position) + finger.grabOffset;
    if (const auto& limits = finger.dragLimits) {
        place = {std::clamp(place.x(), limits->left(), limits->right()),
                 std::clamp(place.y(), limits->top(), limits->bottom())};
    }
    finger.dragged->moveTo(place);
}

void Input::key(const KeyEvent& event) {
    const bool held = std::erase(heldKeys_, event.key) > 0;
    if (KeyTarget* field = focus(); field && !held) {
        field->key(event);
    } else {
        if (event.down) heldKeys_.push_back(event.key);
        keys(event);
    }
    stage_.settle();
}

void Input::setFocus(Node* node) {
    if (node == focus_.get() && focused_ == (node != nullptr)) return;
    KeyTarget* before = focus();
    focus_ = node;
    focused_ = node != nullptr;
    if (before) before->focusChanged(false);
    if (KeyTarget* field = focus()) field->focusChanged(true);
    focusChanged(focused_);
}

KeyTarget* Input::focus() const {
    return dynamic_cast<KeyTarget*>(focus_.get());
}

void Input::dropStaleFocus() {
    if (focused_ && !(focus_ && focus_->stage() && focus_->shown())) setFocus(nullptr);
}

// --- Gestures

void Input::pinch(QPointF position, double scale) {
    gesture({.kind = Touch::Pinch, .position = position, .pressPosition = position, .scale = scale});
    stage_.settle();
}

void Input::turn(QPointF position, double degrees) {
    gesture({.kind = Touch::Turn, .position = position, .pressPosition = position, .degrees = degrees});
    stage_.settle();
}

void Input::wheel(QPointF position, double notches) {
    if (gestureListener(position, Touch::Pinch)) {
        pinch(position, std::pow(kScalePerNotch, notches));
    } else {
        turn(position, kDegreesPerNotch * notches);
    }
}

bool Input::recogniseGesture(int moved, QPointF from) {
    const auto isOther = [&](const auto& entry) { return entry.second.down && entry.first != moved; };
    if (std::ranges::count_if(fingers_, isOther) != 1) return false;
    const Finger& other = std::ranges::find_if(fingers_, isOther)->second;
    const QLineF before(other.position, from);
    const QLineF after(other.position, fingers_[moved].position);
    if (before.length() < 1 || after.length() < 1) return false;

    TouchEvent event{.kind = Touch::Pinch,
                     .finger = moved,
                     .position = after.center(),
                     .pressPosition = (other.pressPosition + fingers_[moved].pressPosition) / 2,
                     .scale = after.length() / before.length(),
                     .degrees = std::remainder(after.angleTo(before), 360)};
    const bool pinched = gesture(event);
    event.kind = Touch::Turn;
    return gesture(event) || pinched;
}

Node* Input::gestureListener(QPointF position, Touch kind) const {
    Node* node = hitNode(stage_, position, [kind](const Node& candidate) { return candidate.handles(kind); });
    while (node && !node->handles(kind)) node = node->parent();
    return node;
}

bool Input::gesture(TouchEvent event) const {
    event.target = gestureListener(event.pressPosition, event.kind);
    deliver(chainOf(event.target), event);
    return event.target != nullptr;
}

}  // namespace stage
