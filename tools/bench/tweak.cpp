/*
 * Times the way into tweak mode, then eight pages of the grid: the first comes from the tap that
 * opens it, the other seven from the next button.
 */
#include "bench.h"

namespace bench {
namespace {

constexpr int kGridPages = 8;

const Benchmark kTweak("tweak", [] {
    Play game;
    game.play("start\ntap go\ntap tweakmode\nwait 1180");
    report("enter_tweak_ms", game.timeSteps("until screen frame_tweakmode"));

    game.play("wait 1300");
    std::vector<double> pages{game.timeSteps("tap displayAll_btnMC")};
    while (pages.size() < kGridPages) pages.push_back(game.timeSteps("tap menu_nextMC"));
    report("grid_page_p99_ms", p99(pages));
});

}  // namespace
}  // namespace bench
