/*
 * Builds a clip from one picture of the sign and two frames of lettering. The order of the
 * `addFrame` calls numbers the frames.
 */
#include "dealership/estate/yard_sign.h"

#include "stage/clip.h"
#include "stage/svg.h"
#include "ui/tag.h"

namespace dealership {

std::unique_ptr<stage::Node> makeYardSign() {
    constexpr QRectF kLettering{-122, -148, 104, 72};
    auto sign = std::make_unique<stage::Clip>("sign");
    sign->addPicture(stage::svg("homes/sign"));
    stage::TextStyle style = ui::tileStyle(38, ui::kNight).wrapped();
    style.shadow = Qt::transparent;
    style.leading = 0.8;
    sign->addFrame().add<stage::Text>("", kLettering, style, "For\nsale");
    // The tag is wider and lower than the lettering but shares its centre: 104 by 72 becomes 120
    // by 48.
    sign->addFrame()
        .add<ui::Tag>("", ui::TagSpec{.box = kLettering.adjusted(-8, 12, 8, -12), .text = "Sold"})
        .setRotation(-10);
    return sign;
}

}  // namespace dealership
