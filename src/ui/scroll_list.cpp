/*
 * Shows a list through a clipped window and moves it against the slider: at rate 2, a value of 255
 * puts it at y = -510.
 */
#include "ui/scroll_list.h"

#include "ui/slider_art.h"

namespace ui {

ScrollList::ScrollList(std::string name, const ScrollListSpec& spec)
    : Node(std::move(name)), window_(0, 0, spec.box.width() - kTouchTarget, spec.box.height()) {
    moveTo(spec.box.topLeft()).setBounds({{}, spec.box.size()});
    list_ = &add().setClip(window_).add(spec.list);

    // The thumb is centred on its value, so the lane stops half a thumb, 28, short of both ends.
    const double overhang = kThumbSize.width() / 2;
    const QRectF lane(window_.right(), overhang, kTouchTarget, window_.height() - 2 * overhang);
    add<Slider>(spec.slider, SliderSpec{.box = lane}).changed.listen([this, rate = spec.rate](double value) {
        list_->setY(-rate * value);
    });
}

}  // namespace ui
