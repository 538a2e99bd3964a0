/*
 * Builds a panel with a car's name, sale price and figures above a row of action buttons. It
 * starts out closed; `open` fills it from a car and shows it, and `close` hides it again. A button
 * reports only its action, so the listener has to know which car is meant.
 */
#include "dealership/homes/info_panel.h"

#include "career/numbers.h"
#include "career/rules/car_trade.h"
#include "ui/button_grid.h"

namespace dealership {
namespace {

constexpr double kShownY = 50;
// Clear of the top edge: the panel is 172 high, so its lower side ends up at -8.45.
constexpr double kHiddenY = -180.45;

// In the order power, torque, weight, which `CarFigures` expects.
constexpr std::array kFigureNames{
    FigureNames{"info_car_hp", "info_car_hpText", "power (kW):", "power (hp):"},
    FigureNames{"info_car_torque", "info_car_torqueText", "torque (nM):", "torque (lb-ft):"},
    FigureNames{"info_car_weight", "info_car_weightText", "weight (kg):", "weight (lb):"},
};

/// In the order of `CarAction`.
std::vector<ui::Entry> actions() {
    return {{"info_getin", "Get in", "key", ui::Tone::Primary},
            {"info_tweak", "Tweak", "wrench"},
            {"info_tuning", "Tune", "gears"},
            {"info_showoff", "Show off", "camera"},
            {"info_repark", "Repark", "garage"},
            {"info_rename", "Rename", "pencil"},
            {"info_sell", "Sell", "cash", ui::Tone::Danger}};
}

}  // namespace

InfoPanel::InfoPanel(const career::Profile& profile)
    : Panel("info_displayinfo", {.box = {12, kHiddenY, 936, 172}}),
      name_(add<stage::Text>("info_car_name", QRectF(24, 14, 290, 66), ui::headingStyle(44))),
      price_(add<ui::PriceLabel>("info_car_price", ui::PriceLabelSpec{.box = {740, 37, 172, 40}})),
      figures_(add<CarFigures>(QRectF(334, 14, 392, 66), profile, kFigureNames)) {
    add<stage::Text>("", QRectF(740, 14, 172, 18), ui::boldStyle(14, ui::kMist).aligned(Qt::AlignRight), "sells for:");
    const std::vector<ui::Entry> entries = actions();
    const auto boxes = ui::cells({26, 92, 884, 68}, static_cast<int>(entries.size()));
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // The index is cast straight to a `CarAction`, so a button moved in the list would send
        // another action: index 6, now Sell, becomes the value 6.
        add<ui::Button>(entries[index].name, entries[index].button(boxes[index], ui::Layout::Tile))
            .onPress([this, index] { actionPicked(static_cast<CarAction>(index)); });
    }
    // The box already starts at the hidden height, but the panel has to be made invisible as well.
    close();
}

void InfoPanel::open(const career::UserCar& car) {
    name_.setText(car.name);
    // Worked out anew at each opening, so it fits the car as it is then.
    price_.setText(career::numberText(career::salePrice(car)));
    figures_.setFigures(car.spec.hp, car.spec.torque, car.spec.weight);
    setY(kShownY).show();
}

void InfoPanel::close() {
    setY(kHiddenY).hide();
}

}  // namespace dealership
