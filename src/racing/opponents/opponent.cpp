#include "racing/opponents/opponent.h"

#include "career/numbers.h"
#include "career/tables/car_data.h"
#include "career/tables/car_models.h"
#include "cars/car.h"
#include "cars/car_view.h"

namespace racing {

Entrant loadRacer(const RaceCard& /*card*/, base::Random& random) {
    // Every model but the last.
    const auto randomCar =
        static_cast<std::size_t>(career::roundHalfUp(random.unit() * (career::kCarModels.size() - 2)));
    const int modelId = career::kCarModels[randomCar].id;
    const career::Rgb colour{random.pick(1, 255), random.pick(1, 255), random.pick(1, 255)};
    auto drawing = std::make_unique<cars::CarView>(modelId, cars::View::Side);
    cars::Car car;
    car.setView(cars::View::Side, *drawing);
    car.paint(cars::PaintCategory::FullSpray, colour);
    return {.spec = *career::CarData::find(modelId), .colour = colour, .drawing = std::move(drawing)};
}

}  // namespace racing
