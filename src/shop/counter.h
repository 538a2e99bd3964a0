#pragma once

#include <string>

#include "ui/button.h"
#include "ui/price_label.h"

namespace shop {

/// The price, in the right column of a car bay's panel.
ui::PriceLabel& addPrice(stage::Node& panel, std::string name);
/// The button beneath it.
ui::Button& addBuyButton(stage::Node& panel, std::string name, const ui::IconName& icon);

/// A glowing sign on a shop's wall, beneath all else that the screen holds.
void addNeonSign(stage::Node& screen, const QRectF& box, const QString& text, const QColor& colour);

}  // namespace shop
