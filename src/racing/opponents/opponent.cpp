/*
 * Builds the opponent's Entrant from a model number and a look. Both forms of loadRacer end in
 * enter, which makes the drawing, asks for the look, paints it and hands over the drawing.
 */
#include "racing/opponents/opponent.h"

#include "career/numbers.h"
#include "career/tables/car_data.h"
#include "career/tables/car_models.h"
#include "cars/car_view.h"
#include "racing/opponents/racers.h"

namespace racing {
namespace {

/// Any model but the last.
int randomModel(base::Random& random) {
    // With 10 models the product runs from 0 to 8, so index 9 is never drawn. Indices 0 and 8 come
    // up half as often as those between.
    const double randomCar = career::roundHalfUp(random.unit() * (career::kCarModels.size() - 2));
    return career::kCarModels[static_cast<std::size_t>(randomCar)].id;
}

/// Whatever it looks like, an opponent's car runs as its model left the factory.
Entrant enter(int modelId, const std::function<RacerLook(const cars::Car&)>& lookFor) {
    auto drawing = std::make_unique<cars::CarView>(modelId, cars::View::Side, cars::Reuse::Unlikely);
    cars::Car car;
    car.setView(cars::View::Side, *drawing);
    // The view must be set first, since randomLook asks the car how many variants it has.
    const RacerLook look = lookFor(car);
    paintRacerCar(car, look);
    return {.spec = *career::CarData::find(modelId), .colour = look.bodyColour(), .drawing = std::move(drawing)};
}

}  // namespace

Entrant loadRacer(int racer) {
    const RacerRecord& record = racerRecord(racer);
    return enter(record.modelId, [&record](const cars::Car&) { return record.look; });
}

Entrant loadRacer(const RaceCard& card, base::Random& random) {
    // A team race draws no random numbers.
    if (card.raceMode == RaceMode::Teams) return loadRacer(card.current_racer);
    return enter(randomModel(random), [&random](const cars::Car& car) { return randomLook(car, random); });
}

}  // namespace racing
