/*
 * Adds a captioned price, a Buy button and a neon sign to a node that the caller passes in. The
 * price and the button come back as references, so that the caller can set the amount and attach a
 * handler.
 */
#include "shop/counter.h"

#include "shell/bay/car_bay.h"
#include "ui/theme.h"

namespace shop {
namespace {

/// The caption stands this far to the left of the price, and a little lower.
constexpr QRectF kPriceCaption{-50, 11, 50, 20};

}  // namespace

ui::PriceLabel& addPrice(stage::Node& panel, std::string name, const QRectF& box) {
    // For a price box at (100, 200) the caption starts at (50, 211) and ends at x 100, where the
    // price begins.
    panel.add<stage::Text>("", kPriceCaption.translated(box.topLeft()), ui::captionStyle(), "Price");
    return panel.add<ui::PriceLabel>(std::move(name), ui::PriceLabelSpec{.box = box});
}

ui::Button& addBuyButton(stage::Node& panel, std::string name, const ui::IconName& icon, const QRectF& box) {
    return panel.add<ui::Button>(std::move(name),
                                 ui::ButtonSpec{.box = box, .text = "Buy", .icon = icon, .tone = ui::Tone::Primary});
}

void addNeonSign(stage::Node& screen, const QRectF& box, const QString& text, const QColor& colour) {
    stage::TextStyle style = ui::headingStyle(box.height(), ui::mix(colour, ui::kWhite, 0.7)).centred();
    style.glow = colour;
    style.shadow = Qt::transparent;
    style.tracking = 3;
    // Children may have been added before the sign, so it moves down to index 0 to lie beneath
    // them.
    screen.add<stage::Text>("", box, style, text).setIndex(0);
}

}  // namespace shop
