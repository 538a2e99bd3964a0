/*
 * Measures the workshop with a decorated car: ten steps through each of two part categories, then
 * twelve seconds of the running dyno. The decals are put straight into the driven car's record
 * once the career is entered, and before the car panel is opened.
 */
#include "bench.h"
#include "sample_decals.h"
#include "shell/career_mode.h"

namespace bench {
namespace {

constexpr int kStepsOfEach = 10;

const Benchmark kWorkshop("workshop", [] {
    Play game;
    game.play(
        "include parts/stored-car.inc\nstore user_car1/5/2 [1,2,3,4,5,6,7,8,9,10,11]\ninclude parts/enter-career.inc");
    shell::sessionOf(game.rig().root()).career().drivenCar()->purchasedParts.decals = sampleDecals(career::View::Side);
    game.play("include parts/open-car-panel.inc\ntap info_tweak\ntap tweak_sideview");

    std::vector<double> steps;
    for (const auto& [category, button] :
         {std::pair("fskirt", "tweak_nextpart"), std::pair("springs", "rideheight_down")}) {
        game.play(QString("choose tweak_parts_") + category);
        // Choosing the category stays untimed; the 20 timed taps of both categories share one p99.
        for (int step = 0; step < kStepsOfEach; ++step) steps.push_back(game.timeSteps(QString("tap ") + button));
    }
    report("workshop_step_p99_ms", p99(steps));

    game.play("include parts/open-car-panel.inc\ntap info_tuning\ntap tuning_category_dyno\ntap dyno_start_dyno");
    game.paint();
    report("dyno_frame_p99_ms", p99(game.timeFrames(12s)));
});

}  // namespace
}  // namespace bench
