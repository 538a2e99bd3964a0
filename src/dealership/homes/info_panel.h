#pragma once

#include "dealership/car_figures.h"
#include "ui/panel.h"
#include "ui/price_label.h"

namespace dealership {

enum class CarAction { GetIn, Tweak, Tuning, Showoff, Repark, Rename, Sell };

/// A parked car's name, worth and figures, and what can be done with it. It waits above the stage.
class InfoPanel final : public ui::Panel {
public:
    explicit InfoPanel(const career::Profile& profile);

    void open(const career::UserCar& car);
    void close();

    base::Signal<CarAction> actionPicked;

private:
    stage::Text& name_;
    ui::PriceLabel& price_;
    CarFigures& figures_;
};

}  // namespace dealership
