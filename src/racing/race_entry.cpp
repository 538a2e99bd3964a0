/*
 * Holds the fuel check and the shared button and reward label for screens that start a race.
 */
#include "racing/race_entry.h"

namespace racing {

// Only reads the fuel. The unit is taken by settleRace() after the race, so a caller that gets
// false must not start one.
bool checkFuel(const career::Session& session) {
    if (session.career().user_fuel > 0) return true;
    session.alertNotification("You don't have enough fuel. Purchase some in the shop to continue to race.");
    return false;
}

ui::ButtonSpec raceButton(const QRectF& box) {
    return {.box = box, .text = "Race", .icon = "flag", .tone = ui::Tone::Primary};
}

ui::PriceLabel& addReward(stage::Node& parent, std::string name, QPointF topLeft, const QString& caption) {
    parent.add<stage::Text>("", QRectF(topLeft, QSizeF(170, 18)), ui::captionStyle(), caption);
    const QRectF amount(topLeft + QPointF(0, 20), QSizeF(170, 46));
    return parent.add<ui::PriceLabel>(std::move(name), ui::PriceLabelSpec{.box = amount, .align = Qt::AlignLeft});
}

}  // namespace racing
