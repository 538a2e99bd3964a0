#pragma once

#include "dealership/dialogs/car_dialogs.h"
#include "dealership/homes/info_panel.h"
#include "shell/career_screen.h"

namespace dealership {

/// The cars parked at one home. Pressing one opens its panel.
class HomeScreen final : public shell::CareerScreen {
public:
    HomeScreen(shell::GameRoot& root, career::HomeKind kind);

private:
    void checkCars(const career::Home& home);
    void carInfo(int slot);
    void act(CarAction action);
    void sell();
    void repark();
    void rename();

    int& user_tempCar_;
    InfoPanel* panel_;
    CarDialogs dialogs_;
};

}  // namespace dealership
