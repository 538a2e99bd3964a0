#include "cars/generator/generator.h"

#include "career/career.h"
#include "cars/figures/figure.h"
#include "cars/generator/decals.h"
#include "stage/transitions.h"

namespace cars {
namespace {

enum class Views { Front, Side, Rear, All, DrivenEnd };
enum class Seats { Empty, Taken };

struct Display {
    Views views;
    Seats seats = Seats::Empty;
};

constexpr career::EnumArray<CarDisplayTarget, Display, career::indexOf(CarDisplayTarget::House2Place4) + 1> kDisplays{{{
    {Views::Front, Seats::Taken},  // Status
    {Views::Front, Seats::Taken},  // UserPopup
    {Views::All},                  // Parts
    {Views::All},                  // Paint
    {Views::All},                  // Decals
    {Views::All},                  // Tweak
    {Views::All, Seats::Taken},    // Showoff
    {Views::DrivenEnd},            // Tuning
    {Views::Side, Seats::Taken},   // Racing
    {Views::Front, Seats::Taken},  // Results
    {Views::Side},                 // Trailer
    {Views::Rear},                 // Apartment1
    {Views::Front},                // Apartment2
    {Views::Rear},                 // House1Place1
    {Views::Front},                // House1Place2
    {Views::Side},                 // House1Place3
    {Views::Rear},                 // House2Place1
    {Views::Front},                // House2Place2
    {Views::Side},                 // House2Place3
    {Views::Side},                 // House2Place4
}}};

/// Brings the side view's ground down to that of the other two.
constexpr double kShowoffSideDrop = 100;

std::vector<View> viewsOf(Views views, const career::CarSpec& spec) {
    switch (views) {
        case Views::Front: return {View::Front};
        case Views::Side: return {View::Side};
        case Views::Rear: return {View::Rear};
        case Views::DrivenEnd: return {spec.drivetrain == career::Drivetrain::FWD ? View::Front : View::Rear};
        case Views::All: break;
    }
    return {career::kViews.begin(), career::kViews.end()};
}

void seat(const Car& car, std::string_view figurePath, const career::Looks& looks) {
    for (const View view : career::kViews) {
        if (auto* figure = dynamic_cast<Figure*>(car.find({view, figurePath}))) figure->dress(looks);
    }
}

}  // namespace

void loadCharacter(const Car& car, const career::CharacterRecord& people) {
    seat(car, "seatsd.driver", people.driver);
    if (const career::Looks* passenger = people.seatedPassenger()) seat(car, "seatsp.driver", *passenger);
}

Car loadGeneratedCar(const career::Career& career, int slot, CarDisplayTarget target, stage::Node& holder) {
    const career::OwnedCar* owned = career.car(slot);
    if (owned && target == CarDisplayTarget::Status) owned = career.drivenCar();
    if (!owned) return {};

    const career::UserCar& userCar = owned->userCar;
    const Display& display = kDisplays[target];
    Car car = fillHolder(holder, userCar.modelId, viewsOf(display.views, userCar.spec));
    if (!car) return car;

    addDecalLayers(car);
    car.dress(owned->partsColours);
    if (userCar.plateFitted) car.showPlate(userCar.plateText.value_or(QString()));
    createCarMasks(car);
    createDecals(car, owned->purchasedParts.decals);
    if (display.seats == Seats::Taken && career.playerCreated) loadCharacter(car, career.characterArray);

    if (target == CarDisplayTarget::Showoff) car[View::Side].setY(kShowoffSideDrop);
    if (target == CarDisplayTarget::Status) stage::flyIn(holder);
    return car;
}

}  // namespace cars
