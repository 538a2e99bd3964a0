/*
 * Places a caption in a well between two buttons. It keeps no value and handles no press: its
 * owner does that through `less`, `more` and `label`.
 */
#include "ui/stepper.h"

#include "ui/paint.h"

namespace ui {

Stepper::Stepper(std::string name, const StepperSpec& spec) : Node(std::move(name)) {
    const QRectF box({}, spec.box.size());
    const QRectF key(0, 0, box.height() + 4, box.height());
    // In a box 220 x 46 the keys are 50 wide and the well runs from 56 to 164.
    const QRectF well = box.adjusted(key.width() + 6, 3, -key.width() - 6, -1);
    setPicture(wellPicture(well)).moveTo(spec.box.topLeft());
    label_ =
        &add<stage::Text>("label", well.adjusted(8, 0, -8, 0), headingStyle(box.height() * 0.52).centred(), spec.text);
    less_ = &add<Button>(spec.less, ButtonSpec{.box = key, .icon = spec.lessIcon});
    more_ =
        &add<Button>(spec.more, ButtonSpec{.box = key.translated(box.width() - key.width(), 0), .icon = spec.moreIcon});
}

}  // namespace ui
