/*
 * Lays out three captioned numbers in columns, each above a bar, and fills them in later. The
 * constructor builds the pieces and keeps pointers to each number and bar, and `setFigures` writes
 * through those. The scales, the names passed in and the values are matched by index alone, so all
 * three must keep the order power, torque, weight.
 */
#include "dealership/car_figures.h"

#include "career/numbers.h"
#include "career/rules/units.h"
#include "ui/button_grid.h"

namespace dealership {
namespace {

struct Scale {
    career::Quantity quantity;
    double full;  ///< what fills the bar
    QColor colour;
};

constexpr std::array kScales{
    Scale{career::Quantity::Power, 700, ui::kFlare},
    Scale{career::Quantity::Torque, 650, ui::kSodium},
    Scale{career::Quantity::Weight, 6600, ui::kIon},
};

}  // namespace

CarFigures::CarFigures(const QRectF& box, const career::Profile& profile, const std::array<FigureNames, 3>& names)
    : profile_(profile) {
    const stage::TextStyle captionStyle = ui::boldStyle(14, ui::kMist);
    const auto columns = ui::cells(box, kScales.size(), 0, 18);
    for (std::size_t index = 0; index < kScales.size(); ++index) {
        const FigureNames& name = names.at(index);
        Node& column = add().moveTo(columns.at(index).topLeft());
        const double width = columns.at(index).width();
        // The caption's units are chosen once, here, while the number is converted again on each
        // call of `setFigures`.
        column.add<stage::Text>(name.caption, QRectF(0, 0, width, 18), captionStyle,
                                profile.imperial() ? name.imperial : name.metric);
        figures_.at(index) = {
            &column.add<stage::Text>(name.value, QRectF(0, 19, width, 34), ui::headingStyle(34)),
            &column.add<ui::Meter>("", ui::MeterSpec{.box = {0, 56, width, 10}, .colour = kScales.at(index).colour})};
    }
}

void CarFigures::setFigures(double power, double torque, double weight) {
    const std::array values{power, torque, weight};
    for (std::size_t index = 0; index < values.size(); ++index) {
        const Scale& scale = kScales.at(index);
        figures_.at(index).value->setText(
            career::numberText(career::getUnit(profile_, scale.quantity, values.at(index))));
        // The bar takes the value before conversion, because `full` is in hp, lb-ft or lb too: 350
        // hp gives 350 / 700 = 0.5 in either system of units.
        figures_.at(index).bar->setValue(values.at(index) / scale.full);
    }
}

}  // namespace dealership
