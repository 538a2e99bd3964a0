/*
 * A button that shows a feature's current style, its position among the variants and a preview of
 * the next. The constructor only lays out the parts; `showNextFor` fills them and must be called
 * again whenever the looks change. What a press does is left to the owner.
 */
#include "driver/wizard/style_button.h"

#include "cars/figures/wardrobe.h"
#include "driver/style_gauge.h"

namespace driver {
namespace {

constexpr double kInset = 9;
constexpr double kArrowRoom = 50;

/// The part of a figure that shows each feature best.
constexpr career::PerFeature<QRectF> kDetails{{
    QRectF{-80, -95, 160, 160},    // eyebrows
    QRectF{-140, -165, 280, 280},  // hair
    QRectF{-80, -36, 160, 160},    // beard
    QRectF{-66, -22, 132, 132},    // mouth
    QRectF{-84, -76, 168, 168},    // glasses
    QRectF{-96, 70, 192, 192},     // shirt
    QRectF{-120, -165, 240, 240},  // hat
    QRectF{-112, -4, 224, 224},    // accessory
}};

}  // namespace

StyleButton::StyleButton(const StyleChange& change, const QRectF& box)
    : Button(std::string(change.button), {.box = box}), feature_(change.feature), caption_(change.caption) {
    const QRectF plate = bounds();
    const double side = plate.height() - 2 * kInset;
    // The face's vertical middle is y = 0, so the square preview runs from -side / 2 to side / 2.
    const QRectF picture(plate.left() + kInset + plate.height() * ui::kLean / 2, -side / 2, side, side);
    const double left = picture.right() + 16;
    const double width = plate.right() - kArrowRoom - 10 - left;
    // Distance of the upper text and the gauge from the middle. A plate 100 high gives 29; from
    // about 138 upwards it stays at 40.
    const double spread = std::min(plate.height() * 0.29, 40.0);

    preview_ = &face().add<CloseUp>(picture, kDetails[feature_]);
    worn_ = &face().add<stage::Text>("", QRectF(left, -spread - 9, width, 18), ui::captionStyle(13));
    next_ = &face().add<stage::Text>("next_style", QRectF(left, -19, width, 40), ui::headingStyle(33));
    gaugeBox_ = QRectF(left, spread - 2, width, 7);
    gauge_ = &face().add();
    arrow_ = &face().add<ui::Icon>("", ui::IconSpec{"right", {plate.right() - kArrowRoom / 2 - 4, 0}, 38, ui::kIon});
}

void StyleButton::showNextFor(const career::Looks& looks) {
    // Advances a copy, so that previewing does not alter the driver.
    career::Looks next = looks;
    cars::advanceVariant(next, feature_);
    // An advance that changes nothing means there is no further variant.
    const bool last = next == looks;

    preview_->dress(next);
    worn_->setText(caption_ + ": " + styleName(looks, feature_));
    next_->setText(last ? "Last style" : "Next: " + styleName(next, feature_));
    // The gauge marks the style worn now, while the preview and the large text show the next one.
    gauge_->setPicture(styleGauge(gaugeBox_, looks, feature_));
    arrow_->setVisible(!last);
    setTone(last ? ui::Tone::Locked : ui::Tone::Normal);
}

}  // namespace driver
