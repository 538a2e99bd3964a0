#include "workshop/install/stance_panel.h"

#include "cars/generator/decals.h"
#include "shell/bay/car_bay.h"
#include "ui/stepper.h"

namespace workshop {

using shell::Sound;

StancePanel::StancePanel(shell::GameRoot& root, const career::Session& session, const cars::Car& car)
    : OptionPanel("tweak_options", {.box = shell::kBayOptions.adjusted(0, 0, 0, shell::kBayOptionsRow)}),
      root_(root),
      session_(session),
      car_(car),
      rideHeight_(car) {
    auto& height = body().add<ui::Stepper>(
        "", ui::StepperSpec{shell::bayOptionsStepper(0), "Height", "rideheight_down", "rideheight_up", "down", "up"});
    height.more().onPress([this] { raiseBody(); });
    height.less().onPress([this] { lowerBody(); });

    auto& camber = body().add<ui::Stepper>(
        "", ui::StepperSpec{shell::bayOptionsStepper(1), "Camber", "camber_minus", "camber_plus"});
    camber.more().onPress([this] { lean(cars::addPositiveCamber, "Maximum positive camber has been reached."); });
    camber.less().onPress([this] { lean(cars::addNegativeCamber, "Maximum negative camber has been reached."); });
}

void StancePanel::raiseBody() {
    root_.play(Sound::Select);
    if (!rideHeight_.raise(car_)) return session_.alertNotification("Your ride cannot be raised anymore.");
    cars::createCarMasks(car_);
}

void StancePanel::lowerBody() {
    root_.play(Sound::Select);
    if (rideHeight_.lower(car_)) return cars::createCarMasks(car_);
    raiseBody();
    session_.alertNotification("Your car cannot be lowered anymore.");
}

void StancePanel::lean(bool (*step)(const cars::Car&), const char* refusal) {
    root_.play(Sound::Select);
    if (!step(car_)) session_.alertNotification(refusal);
}

}  // namespace workshop
