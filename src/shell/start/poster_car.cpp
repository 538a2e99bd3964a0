/*
 * Looks up a poster's model, colours and parts in a fixed table and builds the car in a new holder
 * under the scene. The holder is placed and filled first, then the car is painted, fitted and
 * lowered, and the floor reflection is added last.
 */
#include "shell/start/poster_car.h"

#include "cars/floor_reflection.h"
#include "cars/standing.h"

namespace shell {
namespace {

using cars::PaintCategory;
using cars::PartCategory;

struct PosterCar {
    int modelId;
    cars::View view;
    career::Rgb paint;
    career::Rgb glow;
    int bodyKit;
    int spoiler;
    int rims;
    double lowering;
};

/// In the order of `Poster`.
constexpr std::array kPosterCars{
    PosterCar{4, cars::View::Side, {244, 104, 22}, {53, 227, 245}, 3, 4, 5, 8},
    PosterCar{121, cars::View::Side, {245, 246, 255}, {255, 47, 109}, 4, 6, 9, 10},
    PosterCar{205, cars::View::Front, {30, 110, 250}, {53, 227, 245}, 5, 2, 3, 6},
};

}  // namespace

cars::Car addPosterCar(stage::Node& scene, Poster poster, QPointF ground, double scale) {
    // at() throws for a Poster without a row, where plain indexing would read past the table.
    const PosterCar& look = kPosterCars.at(static_cast<std::size_t>(poster));
    stage::Node& holder = scene.add("poster_car");
    cars::stand(holder, look.view, ground, scale);

    const cars::Car car = cars::fillHolder(holder, look.modelId, look.view);
    car.dress({});
    car.paint(PaintCategory::FullSpray, look.paint);
    car.paint(PaintCategory::Glow, look.glow);
    // One number serves both bumpers and the skirts: 4 for Studio shows variant 4 of all three.
    for (const auto kind : {PartCategory::FrontBumper, PartCategory::SideSkirts, PartCategory::RearBumper}) {
        car.showVariant(kind, look.bodyKit);
    }
    car.showVariant(PartCategory::Spoiler, look.spoiler);
    car.showVariant(PartCategory::Rims, look.rims);
    car.lowerBy(look.lowering);
    cars::addFloorReflection(holder);
    return car;
}

}  // namespace shell
