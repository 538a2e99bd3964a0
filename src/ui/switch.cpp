/*
 * Draws a two-frame switch as a plate sliding in a well. A change of frame calls `refresh`, which
 * sets the knob's side and tone and the label's words and colour together.
 */
#include "ui/switch.h"

#include "ui/paint.h"
#include "ui/plate.h"

namespace ui {

Switch::Switch(std::string name, SwitchSpec spec)
    : Node(std::move(name)),
      spec_(std::move(spec)),
      knob_(add()),
      label_(add<stage::Text>("label", QRectF(), headingStyle())) {
    const QRectF box = centred(spec_.box.size());
    setPicture(wellPicture(box)).moveTo(spec_.box.center()).setBounds(box).setHitArea(touchArea(box));
    setFrameCount(2);
    refresh();
}

void Switch::refresh() {
    const QRectF box = bounds();
    const QRectF knob = centred({box.width() * 0.44, box.height() - 6});
    const double side = isOn() ? 1 : -1;
    knob_.setPicture(platePicture(knob, isOn() ? Tone::Chosen : Tone::Normal));
    // At a width of 104 the knob is 45.76 wide and its centre goes to 52 - 22.88 - 2 = 27.12,
    // right for on and left for off. The label takes the opposite half.
    knob_.moveTo(side * (box.right() - knob.right() - 2), -2);
    label_.setText(isOn() ? spec_.onText : spec_.offText);
    label_.setStyle(headingStyle(box.height() * 0.6, isOn() ? kSodium : kMist).centred());
    label_.setBox(centred({box.width() * 0.44, box.height()}).translated(-side * box.width() * 0.24, 0));
}

}  // namespace ui
