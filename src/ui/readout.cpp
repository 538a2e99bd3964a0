#include "ui/readout.h"

#include "ui/paint.h"

namespace ui {

Readout::Readout(std::string name, const ReadoutSpec& spec) {
    const QRectF box({}, spec.box.size());
    moveTo(spec.box.topLeft()).setBounds(box);
    if (spec.well) setPicture(wellPicture(box));

    const double margin = spec.well ? box.height() * 0.26 : 0;
    const QRectF room = box.adjusted(margin, 0, -margin, 0);
    // Sized by the ghost, so that lit and unlit segments stay in register.
    auto style = digitStyle(box.height() * 0.6, faded(spec.colour, 0.1));
    style.size *= std::min(1.0, room.width() / (textWidth(spec.ghost, style) + 1));
    add<stage::Text>("", room, style, spec.ghost);
    digits_ = &add<stage::Text>(std::move(name), room, style.coloured(mix(spec.colour, kWhite, 0.4)), spec.text);
}

}  // namespace ui
