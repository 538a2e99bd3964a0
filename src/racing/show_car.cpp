#include "racing/show_car.h"

#include "cars/car.h"
#include "cars/car_view.h"
#include "racing/physics/racing_car.h"

namespace racing {
namespace {

constexpr int kModel = 199;
constexpr career::Rgb kOrange{243, 98, 12};
constexpr career::CarSpec kSpec{.hp = 500,
                                .torque = 620,
                                .maxRPM = 8000,
                                .optimalRPM = 7500,
                                .weight = 2500 / kKilogramsPerPound,
                                .ratios = {2.842, 1.573, 1, 0.689},
                                .totalGears = 4,
                                .finalDrive = 3.89,
                                .wheelRadius = 0.3,
                                .drivetrain = career::Drivetrain::RWD};

}  // namespace

Entrant showCar() {
    auto drawing = std::make_unique<cars::CarView>(kModel, cars::View::Side);
    cars::Car car;
    car.setView(cars::View::Side, *drawing);
    car.paint(cars::PaintCategory::FullSpray, kOrange);
    return {.spec = kSpec, .colour = kOrange, .drawing = std::move(drawing), .turbo = true, .nitrous = true};
}

}  // namespace racing
