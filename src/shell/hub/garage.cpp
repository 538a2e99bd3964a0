/*
 * Nests the scene so that one switch hides a whole branch: the turntable carries the car and the
 * vacancy sign, and the room carries the turntable with the dusk over it.
 */
#include "shell/hub/garage.h"

#include "cars/standing.h"
#include "stage/svg.h"

namespace shell {
namespace {

/// Where the tyres meet the turntable.
constexpr QPointF kStand{626, 528};
constexpr double kCarScale = 0.86;
constexpr double kDusk = 0.76;

}  // namespace

Garage::Garage()
    : Node("bgImage"),
      room_(addPicture(stage::svg("hub/garage"))),
      turntable_(room_.add()),
      vacancy_(turntable_.addPicture(stage::svg("hub/vacancy"))),
      car_(turntable_.add("hub_car")),
      dusk_(room_.addPicture(stage::filled(stage::kArea, ui::faded(ui::kInk, kDusk)))) {
    setTouchable(stage::Touchable::No);
    room_.setCached(true);
    cars::stand(car_, cars::View::Front, kStand, kCarScale);
}

void Garage::setScene(Scenery scenery) {
    room_.setVisible(scenery != Scenery::Own);
    turntable_.setVisible(scenery == Scenery::Garage);
    dusk_.setVisible(scenery == Scenery::Dimmed);
}

void Garage::showCar(const career::Career& career) {
    // Loading leaves the holder as it is while no car is driven, so the old car would stay. An
    // empty holder afterwards is what brings up the vacancy sign.
    car_.clear();
    cars::loadGeneratedCar(career, career.user_inCar, cars::CarDisplayTarget::UserPopup, car_);
    vacancy_.setVisible(car_.childCount() == 0);
}

}  // namespace shell
