/*
 * Turns touches into a value by making the knob's x the value itself. The whole node is stretched
 * along x so that 255 units fill the box, and `fromStage` brings touches into those units. Drags
 * and taps meet in `slideTo`, which rounds, clamps and signals `changed`, while `setValue` moves
 * the knob silently and takes the value as given.
 */
#include "ui/slider.h"

#include "ui/paint.h"
#include "ui/slider_art.h"

namespace ui {

namespace {

/// Dragged values are rounded to a twentieth, so that a knob on 100 does not read 99.999.
constexpr double kStepsPerUnit = 20;

bool upright(const QRectF& box) {
    return box.height() > box.width();
}

double lengthOf(const QRectF& box) {
    return std::max(box.width(), box.height());
}

}  // namespace

Slider::Slider(std::string name, const SliderSpec& spec)
    : Node(std::move(name)),
      kind_(spec.kind),
      stretch_(lengthOf(spec.box) / kRange),
      knobWidth_((upright(spec.box) ? kThumbSize : kKnobSize).width() / stretch_),
      track_(add("sliderTrack")),
      knob_(add("sliderKnob")) {
    const double length = lengthOf(spec.box);
    const auto addUnstretched = [this](Node& parent, stage::PicturePtr picture) -> Node& {
        // Undoes the node's stretch, so that pictures keep their proportions at any length.
        return parent.addPicture(std::move(picture)).setScale(1 / stretch_, 1);
    };
    setScale(stretch_, 1);
    if (upright(spec.box)) {
        // A quarter turn points the x axis down the stage, so the rest of the code treats both
        // directions alike.
        moveTo(spec.box.center().x(), spec.box.top()).setRotation(90);
        addUnstretched(track_, railPicture(length));
        addUnstretched(knob_, thumbPicture(spec.colour));
    } else {
        moveTo(spec.box.left(), spec.box.center().y());
        addUnstretched(track_, trackPicture(length));
        fill_ = &addUnstretched(track_, trackFillPicture(length, spec.colour));
        addUnstretched(knob_, knobPicture(spec.colour));
    }

    const QRectF lane(0, -kTouchTarget / 2, kRange, kTouchTarget);
    // The touch target is a size on screen, so it is divided by the stretch to get units of value.
    const QRectF grip = centred({std::max(knobWidth_, kTouchTarget / stretch_), kTouchTarget});
    track_.setBounds(lane).setHitArea(lane);
    knob_.setBounds(grip).setHitArea(grip);
    setValue(spec.value);
    listen();
}

void Slider::setValue(double value) {
    knob_.setX(value);
    // The fill is drawn in screen units, so its clip is too: value 100 at stretch 2 cuts it at
    // 200. An upright slider has no fill.
    if (fill_) fill_->setClip(QRectF(QPointF(-kTouchTarget, -kTouchTarget), QPointF(value * stretch_, kTouchTarget)));
}

void Slider::listen() {
    using stage::Touch;
    using stage::TouchEvent;
    // Keeps the distance from the knob's centre to the finger, so that the knob does not jump.
    // Pressed at 110 with the value at 100, it stands at 120 once the finger is at 130.
    knob_.onPress([this](const TouchEvent& touch) { grip_ = {touch.finger, fromStage(touch.position).x() - value()}; });
    knob_.on(Touch::Drag, [this](const TouchEvent& touch) { drag(touch); });
    knob_.on(Touch::Lift, [this](const TouchEvent& touch) {
        if (grip_ && grip_->finger == touch.finger) grip_.reset();
    });
    track_.on(Touch::Click, [this](const TouchEvent& touch) { snapTo(fromStage(touch.position).x()); });
}

void Slider::drag(const stage::TouchEvent& touch) {
    if (!grip_ || grip_->finger != touch.finger) return;
    slideTo(fromStage(touch.position).x() - grip_->offset);
    // Tested after the move, so a fast drag does not lose the knob as long as the knob can keep up
    // with the finger.
    if (kind_ == SliderKind::Slipping && !knob_.hitArea()->contains(knob_.fromStage(touch.position))) grip_.reset();
}

void Slider::snapTo(double x) {
    if (kind_ == SliderKind::Whole || (x > knobWidth_ && x < kRange)) slideTo(x);
}

void Slider::slideTo(double x) {
    const double steps = kind_ == SliderKind::Whole ? 1 : kStepsPerUnit;
    // 99.99 becomes 1999.8 steps, rounds to 2000 and gives 100.
    const double reached = std::clamp(std::round(x * steps) / steps, 0.0, kRange);
    if (reached == value()) return;
    // The value is set before the signal, so a listener that calls `value` reads the new one.
    setValue(reached);
    changed(reached);
}

}  // namespace ui
