/*
 * Lists the homes that have a place on offer, with a button for each such place. The constructor
 * and `heightFor` use the same `hasRoom` test, so a dialog can be sized before its plan is built.
 */
#include "dealership/dialogs/parking_plan.h"

#include "career/numbers.h"
#include "career/rules/car_trade.h"
#include "ui/button.h"

namespace dealership {
namespace {

constexpr double kRowHeight = 66;
constexpr QRectF kFirstButton{214, 4, 106, 54};
constexpr double kButtonPitch = 116;

bool hasRoom(const career::Home& home, const career::SavedGame& game) {
    return std::ranges::any_of(home.places, [&game](const auto& place) { return career::isOffered(game, place); });
}

}  // namespace

ParkingPlan::ParkingPlan(const QRectF& box, const career::SavedGame& game) {
    moveTo(box.topLeft());
    for (const career::Home& home : career::kHomes) {
        if (hasRoom(home, game)) addRow(home, game);
    }
}

double ParkingPlan::heightFor(const career::SavedGame& game) {
    const auto rows = std::ranges::count_if(career::kHomes, [&game](const auto& home) { return hasRoom(home, game); });
    // Never less than one row: no homes give 66, three give 198.
    return kRowHeight * std::max(1.0, static_cast<double>(rows));
}

void ParkingPlan::addRow(const career::Home& home, const career::SavedGame& game) {
    // The rows added so far set the offset, so this is read before the new row is added: the third
    // row finds two children and lands at 132. Any other child of the plan would push the rows
    // down.
    const double top = kRowHeight * childCount();
    Node& row = add("confirm_park_" + std::string(home.key)).setY(top);
    row.add<ui::Icon>("", ui::IconSpec{.icon = home.key, .centre = {26, 31}, .colour = ui::kIon});
    row.add<stage::Text>("", QRectF(60, 4, 144, 54), ui::headingStyle(28), career::toText(home.name));

    for (int spot = 0; const career::ParkingPlace& place : home.places) {
        const QRectF box = kFirstButton.translated(kButtonPitch * spot, 0);
        // Counted before taken places are skipped, so a free place keeps its own column and label:
        // if only the second is free, its button stands at 214 + 116 = 330 and reads "Spot 2".
        ++spot;
        if (!career::isOffered(game, place)) continue;
        row.add<ui::Button>(std::string(place.parkButton),
                            ui::ButtonSpec{.box = box, .text = QString("Spot %1").arg(spot)})
            .onPress([this, number = place.number] { placePicked(number); });
    }
}

}  // namespace dealership
