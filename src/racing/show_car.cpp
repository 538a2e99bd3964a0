/*
 * Builds a complete entrant from fixed figures, with its own side-view drawing and with turbo and
 * nitrous fitted. Each call makes a new drawing, which the returned entrant owns.
 */
#include "racing/show_car.h"

#include "career/tables/show_car.h"
#include "cars/car.h"
#include "cars/car_view.h"
#include "racing/physics/racing_car.h"

namespace racing {
namespace {

// The weight is written as 2500 kilograms and divided into pounds. The number of ratios has to
// agree with totalGears.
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
    auto drawing = std::make_unique<cars::CarView>(career::kShowCarModel, cars::View::Side);
    cars::Car car;
    car.setView(cars::View::Side, *drawing);
    // The local car serves only to paint the drawing, so this must happen before the drawing is
    // moved into the entrant.
    car.paint(cars::PaintCategory::FullSpray, career::kShowCarColour);
    return {
        .spec = kSpec, .colour = career::kShowCarColour, .drawing = std::move(drawing), .turbo = true, .nitrous = true};
}

}  // namespace racing
