/*
 * Shows the cars parked at a home and carries out what the player picks for one of them. A press
 * on a bay stores the car's slot in `user_tempCar_` and opens the panel, whose choice comes back
 * to `act` and is applied to that slot. Selling and reparking change what stands in the bays, so
 * both enter the screen again afterwards.
 */
#include "dealership/homes/home_screen.h"

#include "career/numbers.h"
#include "career/rules/car_trade.h"
#include "dealership/home_screens.h"
#include "dealership/homes/parking_bay.h"
#include "shell/picked_car.h"
#include "stage/svg.h"
#include "ui/tag.h"

namespace dealership {
namespace {

constexpr base::Millis kPanelTime = 7s;

}  // namespace

// `user_tempCar_` refers to the root's `PickedCar`, so the choice is written there and not kept in
// this screen.
HomeScreen::HomeScreen(shell::GameRoot& root, career::HomeKind kind)
    : CareerScreen(root), user_tempCar_(root.visit<shell::PickedCar>().user_tempCar), dialogs_(root, career_) {
    const career::Home& home = career::home(kind);
    addPicture(stage::svg("homes/" + career::toText(home.key)));
    checkCars(home);
    addHeading(career::toText(home.name), {kHomeIndicator, kHomeScreens[kind].mark});
    // Added after the bays and the hint, so that it lies on top of them.
    panel_ = &add<InfoPanel>(career_);
    panel_->actionPicked.listen([this](CarAction action) { act(action); });
}

void HomeScreen::checkCars(const career::Home& home) {
    bool anyParked = false;
    for (const career::ParkingPlace& place : home.places) {
        add<ParkingBay>(career_, place).carPressed.listen([this](int slot) { carInfo(slot); });
        // Each place gets a bay, even an empty one, but the hint below needs at least one car.
        anyParked |= career_.car(career::parkedAt(career_, place)) != nullptr;
    }
    if (!anyParked) return;
    add<ui::Tag>("hint",
                 ui::TagSpec{.box = {716, 62, 226, 32}, .text = "Tap a car to work on it", .colour = ui::kSteel});
}

void HomeScreen::carInfo(int slot) {
    root_.play(shell::Sound::Select);
    // Stored before the panel opens, because its actions read the slot from here.
    user_tempCar_ = slot;
    panel_->open(career_.car(slot)->userCar);
    after(kPanelTime, [this] { panel_->close(); });
}

void HomeScreen::act(CarAction action) {
    switch (action) {
        case CarAction::GetIn: {
            // Compared before `getIn`, which may change the driven car.
            const bool changesCar = career_.user_inCar != user_tempCar_;
            career::getIn(session_, user_tempCar_);
            if (changesCar) mode_.refresh_statusCar();
            return;
        }
        case CarAction::Tweak: return root_.go(shell::ScreenId::Tweak);
        case CarAction::Tuning: return root_.go(shell::ScreenId::Tune);
        case CarAction::Showoff: return root_.go(shell::ScreenId::ShowOff);
        case CarAction::Repark: return repark();
        case CarAction::Rename: return rename();
        case CarAction::Sell: return sell();
    }
}

void HomeScreen::sell() {
    // Has to be read before the sale, after which `user_inCar` may no longer tell.
    const bool driven = career_.user_inCar == user_tempCar_;
    career::sellCar(session_, user_tempCar_);
    if (driven) mode_.refresh_statusCar();
    root_.navigator().reenter();
}

void HomeScreen::repark() {
    // `career::repark` is given a place but no slot, so the picked car has to be the one being
    // driven.
    if (career_.user_inCar != user_tempCar_) return alert("Please get in the car before you park it somewhere else.");
    dialogs_.askPlace([this](int place) {
        career::repark(session_, place);
        root_.navigator().reenter();
    });
}

void HomeScreen::rename() {
    // The name is read from and written to the driven car, which this check makes the same as the
    // picked one.
    if (career_.user_inCar != user_tempCar_) return alert("Please get in the car before you rename it.");
    dialogs_.askName(career_.drivenCar()->userCar.name,
                     [this](const QString& name) { career_.drivenCar()->userCar.name = name; });
}

}  // namespace dealership
