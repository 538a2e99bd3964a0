/*
 * Builds the player's entrant from the career or borrows the show car, then adds an opponent
 * unless the race is practice. Both ways yield a side-view drawing.
 */
#include "racing/race/line_up.h"

#include "cars/generator/generator.h"
#include "racing/opponents/opponent.h"
#include "racing/show_car.h"

namespace racing {
namespace {

Entrant setUpUser(const career::Career& career) {
    // The career must have a driven car here; lineUp() checks this before it calls.
    const auto& [userCar, partsColours, purchasedParts] = *career.drivenCar();
    stage::Node holder("racing_car");
    const cars::Car car = cars::loadGeneratedCar(career, career.user_inCar, cars::CarDisplayTarget::Racing, holder);
    // `holder` dies with this call, so the drawing is detached to outlive it.
    return {.spec = userCar.spec,
            .colour = partsColours.colour(career::PaintCategory::Body),
            .drawing = car[cars::View::Side].detach(),
            .turbo = userCar.stages[career::EngineCategory::ForcedInduction] >= 1,
            .nitrous = userCar.nitrous};
}

Entrant borrowShowCar(const career::Career& career) {
    Entrant entrant = showCar();
    cars::Car car;
    // `car` is just a handle for adding the character; the entrant keeps the drawing.
    car.setView(cars::View::Side, *entrant.drawing);
    cars::loadCharacter(car, career.characterArray);
    return entrant;
}

}  // namespace

LineUp lineUp(const RaceCard& card, const career::Career& career, base::Random& random) {
    const bool borrowed = card.raceMode == RaceMode::Intro || !career.drivenCar();
    LineUp cars{.player = borrowed ? borrowShowCar(career) : setUpUser(career)};
    if (card.raceMode != RaceMode::Practice) cars.opponent = loadRacer(card, random);
    return cars;
}

}  // namespace racing
