/*
 * Times two moments of a scripted game: stepping to the next car in a showroom and entering a home
 * with cars parked in it. Both play the way there untimed and leave the last step to `timeSteps`,
 * which times it up to its painted result.
 */
#include "bench.h"
#include "career/tables/dealers.h"
#include "sample_decals.h"
#include "shell/career_mode.h"

namespace bench {
namespace {

double showroomStep() {
    Play game;
    game.play(
        "include parts/career-no-car.inc\ninclude parts/go-dealership.inc\ntap dealership_japanese\nwait 2200\ntap "
        "dealer_sideview");
    // The showroom already shows one car, so one tap fewer than there are rows reaches the rest.
    // With fewer than 100 samples, the 99th percentile is the slowest step.
    std::vector<double> steps(career::showroom(career::Dealer::Japanese).rows.size() - 1);
    std::ranges::generate(steps, [&game] { return game.timeSteps("tap dealer_nextcar"); });
    return p99(steps);
}

double homeEntry() {
    Play game;
    game.play("include parts/stored-car.inc\ninclude parts/rich.inc\ninclude parts/enter-career.inc");
    career::Career& career = shell::sessionOf(game.rig().root()).career();
    for (const career::ParkingPlace& place : career::home(career::HomeKind::House2).places) {
        // Places are numbered from 1 and the tables from 0, so place 1 uses the first car, the
        // first model and the first parking slot. A different model in each place keeps the cars
        // from being alike.
        const auto index = static_cast<std::size_t>(place.number - 1);
        career::OwnedCar& car = career.cars.at(index).emplace(*career.drivenCar());
        car.userCar.modelId = career::kCarModels.at(index).id;
        car.purchasedParts.decals = sampleDecals(place.view);
        career.parking_slots.at(index) = place.number;
    }
    // The tap and the wait are played before the timing starts, so the figure covers what remains
    // until the home's screen is reached and painted.
    game.play("include parts/go-home.inc\ntap house2_owned\nwait 980");
    return game.timeSteps("until screen frame_house2_home");
}

const Benchmark kDealership("dealership", [] {
    report("showroom_step_p99_ms", showroomStep());
    report("home_entry_ms", homeEntry());
});

}  // namespace
}  // namespace bench
