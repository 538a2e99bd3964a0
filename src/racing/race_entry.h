#pragma once

#include "career/session.h"
#include "ui/button.h"
#include "ui/price_label.h"

/// What the screens that start a race have in common.
namespace racing {

/// Whether there is fuel for a race; if not, it tells the player.
bool checkFuel(const career::Session& session);

ui::ButtonSpec raceButton(const QRectF& box);

/// Adds the dollars at stake beneath their caption.
ui::PriceLabel& addReward(stage::Node& parent, std::string name, QPointF topLeft, const QString& caption = "Reward");

}  // namespace racing
