/*
 * Lays out the showroom's controls and turns presses into signals, leaving what follows to the
 * listener. The constructor builds the controls once and keeps pointers to those that change,
 * which displayDealerData refills for each model. The mark in the colour choice is not part of
 * that refill, so the owner has to set it through colours().
 */
#include "dealership/showroom/dealer_panel.h"

#include "career/numbers.h"
#include "shell/money.h"
#include "ui/paint.h"
#include "ui/panel.h"

namespace dealership {
namespace {

constexpr QSizeF kSize{936, 156};
/// The arrows stand beside the car, above the panel.
constexpr QPointF kArrowsMiddle{0, -170};

constexpr std::array kFigureNames{
    FigureNames{"car_hp", "powerText", "power (kW):", "power (hp):"},
    FigureNames{"car_torque", "torqueText", "torque (Nm):", "torque (lb-ft):"},
    FigureNames{"car_weight", "weightText", "weight (kg):", "weight (lb):"},
};

}  // namespace

DealerPanel::DealerPanel(const career::Profile& profile, career::View view)
    : Node("dealership_display"), previous_(&addArrow("dealer_prevcar", -1)), next_(&addArrow("dealer_nextcar", 1)) {
    // Starting half the width to the left makes the panel span -468 to 468, which keeps the origin
    // at the middle of the top edge.
    auto& body = add<ui::Panel>("", ui::PanelSpec{.box = {{-kSize.width() / 2, 0}, kSize}});
    name_ = &body.add<stage::Text>("car_name", QRectF(24, 8, 176, 40), ui::headingStyle(40));
    count_ = &body.add<stage::Text>("car_count", QRectF(196, 16, 60, 24),
                                    ui::boldStyle(15, ui::kMist).aligned(Qt::AlignRight));
    price_ =
        &body.add<ui::PriceLabel>("car_price", ui::PriceLabelSpec{.box = {22, 46, 230, 36}, .align = Qt::AlignLeft});
    // The colours stand in the upper row, which the alerts of the purchase leave in sight.
    colours_ = &body.add<ColourChoice>("dealer_", QRectF(284, 27, 392, 44), 0);
    figures_ = &body.add<CarFigures>(QRectF(26, 86, 650, 66), profile, kFigureNames);

    // The names must stand in the order of career::View's values, because the view is cast to an
    // index here and the picked index is cast back below.
    const ui::ViewSwitchSpec views{.box = {700, 14, 216, 68},
                                   .names = {"dealer_frontview", "dealer_sideview", "dealer_rearview"},
                                   .chosen = static_cast<int>(view)};
    body.add<ui::ViewSwitch>("", views).picked.listen(
        [this](int index) { viewPicked(static_cast<career::View>(index)); });
    body.add<ui::Button>(
            "dealer_purchase",
            ui::ButtonSpec{.box = {700, 94, 210, 50}, .text = "Buy", .icon = "key", .tone = ui::Tone::Primary})
        .onPress([this] { purchasePressed(); });
}

// One number decides both where the arrow is placed and what a press sends.
stage::Node& DealerPanel::addArrow(const char* name, int step) {
    return add<ui::Button>(name, ui::edgeArrow(kArrowsMiddle, step)).onPress([this, step] { stepped(step); });
}

// The row is read unchecked, so `position` must be below the number of models, and an empty list
// has no valid position. With five models, position 0 hides the previous arrow and reads "1 / 5",
// while position 4 hides the next arrow and reads "5 / 5".
void DealerPanel::displayDealerData(std::span<const career::DealerRow> models, std::size_t position) {
    const career::DealerRow& model = models[position];
    previous_->setVisible(position > 0);
    next_->setVisible(position + 1 < models.size());
    name_->setText(career::toText(model.label));
    count_->setText(QString("%1 / %2").arg(position + 1).arg(models.size()));
    price_->setMoney(shell::moneyOf(model.price));
    price_->setText(career::numberText(model.price.amount));
    figures_->setFigures(model.power, model.torque, model.weight);
}

}  // namespace dealership
