#include "bench.h"

namespace bench {
namespace {

constexpr int kSlides = 5;

const Benchmark kHub("hub", [] {
    Play game;
    game.play("include parts/stored-car.inc\nstart\ntap go\ntap careermode\nwait 1190");
    // Only the first entry of a run is timed: a later one finds its pictures made.
    report("enter_career_ms", game.timeSteps("until screen frame_mainmenu"));

    game.timeFrames(3s);
    std::vector<double> frames;
    for (int slide = 0; slide < kSlides; ++slide) {
        game.play("tap menu_navigation");
        std::ranges::copy(game.timeFrames(1100ms), std::back_inserter(frames));
        game.play("tap menu_purchases");
        std::ranges::copy(game.timeFrames(950ms), std::back_inserter(frames));
        game.timeFrames(1500ms);
    }
    report("menu_frame_p99_ms", p99(frames));
    report("menu_frame_worst_ms", std::ranges::max(frames));
});

}  // namespace
}  // namespace bench
