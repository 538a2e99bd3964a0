#pragma once

#include <array>

#include "career/rules/engine_upgrades.h"
#include "ui/button.h"
#include "ui/option_panel.h"
#include "ui/price_label.h"

namespace shop {

/// The engine shop's panel: what the next stage of one category does to power, torque and weight, and what it costs.
class EngineDisplay : public ui::OptionPanel {
public:
    explicit EngineDisplay(bool imperial);

    void refresh_engineDisplay(const career::Profile& profile, const career::UserCar& car,
                               career::EngineCategory category);
    ui::Button& purchase() const { return purchase_; }

private:
    class Indicator;

    struct Row {
        stage::Text* before;
        stage::Text* after;
        stage::Text* gain;
    };

    Indicator& indicator_;
    stage::Text& stageCaption_;
    stage::Text& stage_;
    ui::PriceLabel& cost_;
    ui::Button& purchase_;
    std::array<Row, 3> rows_{};
};

}  // namespace shop
