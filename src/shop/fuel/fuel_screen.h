#pragma once

#include "shell/career_screen.h"
#include "ui/button.h"

namespace shop {

/// The fuel station: while the pump's button is held, a coin buys a unit at every beat.
class FuelScreen : public shell::CareerScreen {
public:
    explicit FuelScreen(shell::GameRoot& root);

private:
    void shop_gas_downHandler();
    void shop_gas_upHandler();
    void fuel_plusHandler();
    void showFuel();

    stage::Node* bar_ = nullptr;
    stage::Node* coinsToFill_ = nullptr;
    ui::Button* pump_ = nullptr;
    std::optional<base::Connection> fuelTimer_;
};

}  // namespace shop
