/*
 * Measures how long cars take to draw: the tweak models one after another into holders, and single
 * cars with decals built and painted on a stage. The benchmark enrols itself when the constant at
 * the end is initialised, and reports the median of the single builds.
 */
#include "bench.h"
#include "career/career.h"
#include "career/tables/car_models.h"
#include "cars/generator/generator.h"
#include "sample_decals.h"
#include "stage/stage.h"

namespace bench {
namespace {

constexpr QSize kWindow{1920, 1280};
constexpr std::size_t kBuilds = 9;

career::Career careerWithDecals(int modelId) {
    career::Career career;
    career::OwnedCar& owned = career.cars.front().emplace();
    owned.userCar.modelId = modelId;
    owned.purchasedParts.decals = sampleDecals(cars::View::Side);
    return career;
}

/// Builds all three views of a model that has not been seen, and paints the side.
double timeBuild(int modelId) {
    const career::Career career = careerWithDecals(modelId);
    stage::Stage stage;
    stage.setViewport(kWindow);
    // Painted once while still empty, so that the cost of the first paint stays out of the timing.
    stage.paint();
    return timeOf([&] {
        // Asks for car number 1, the one that `careerWithDecals` put in the front slot.
        cars::loadGeneratedCar(career, 1, cars::CarDisplayTarget::Parts, stage.add()).show(cars::View::Side);
        stage.paint();
    });
}

double timeAllDrawings() {
    stage::Node garage;
    return timeOf([&garage] {
        for (const career::CarModel* model : career::tweakModels()) cars::fillHolder(garage.add(), model->id);
    });
}

const Benchmark kCars("cars", [] {
    report("all_drawings_ms", timeAllDrawings());
    std::vector<double> builds;
    for (std::size_t i = 0; i < kBuilds; ++i) {
        // Spreads the picks evenly over the table: with 45 models they would be 0, 5, 10 and so on
        // up to 40. They stay distinct as long as there are at least nine models.
        builds.push_back(timeBuild(career::kCarModels[i * career::kCarModels.size() / kBuilds].id));
    }
    report("car_build_ms", median(builds));
});

}  // namespace
}  // namespace bench
