#pragma once

#include "career/rules/shopping.h"
#include "shell/bay/car_bay.h"
#include "shell/career_screen.h"
#include "ui/price_label.h"
#include "ui/stepper.h"

namespace shop {

class PartOptions;

/// The parts shop. What the player browses is held by the drawings alone, and stays on them from kind to kind.
class PartsScreen : public shell::CareerScreen {
public:
    explicit PartsScreen(shell::GameRoot& root);

private:
    void choose(career::PartCategory kind);
    void step(int steps);
    void parts_purchaseHandler();
    void checkPartsArrows();
    void check_ifOwned();
    career::PartOrder previewed() const;

    shell::CarBay& bay_;
    ui::Stepper& arrows_;
    ui::Button& optionsButton_;
    stage::Node& range_;
    stage::Text& viewsNote_;
    ui::PriceLabel& price_;
    ui::Button& purchase_;
    stage::Node& owned_;
    stage::Node& withRims_;
    PartOptions* options_ = nullptr;
    career::PartCategory kind_ = career::PartCategory::Headlights;
};

}  // namespace shop
