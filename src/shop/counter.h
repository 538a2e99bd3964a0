#pragma once

#include <string>

#include "shell/bay/car_bay.h"
#include "ui/button.h"
#include "ui/price_label.h"

namespace shop {

/// The price, in the right column of a car bay's panel unless `box` says otherwise.
ui::PriceLabel& addPrice(stage::Node& panel, std::string name, const QRectF& box = shell::kBayPrice);
/// The button beneath it.
ui::Button& addBuyButton(stage::Node& panel, std::string name, const ui::IconName& icon,
                         const QRectF& box = shell::kBayAction);

/// A glowing sign on a shop's wall, beneath all else that the screen holds.
void addNeonSign(stage::Node& screen, const QRectF& box, const QString& text, const QColor& colour);

}  // namespace shop
