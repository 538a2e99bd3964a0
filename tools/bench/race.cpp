#include "bench.h"
#include "harness/pieces.h"
#include "racing/race_card.h"
#include "shell/career_mode.h"

namespace bench {
namespace {

using shell::ScreenId;

/// A career with a fast car, in wager races against random opponents.
class Races : public Play {
public:
    Races() { play("include parts/stored-car.inc\ninclude parts/fast-car.inc\ninclude parts/enter-career.inc"); }

    /// Goes to the starting line, and tells how long the set-up took up to the first picture of the street.
    double lineUp() {
        rig().root().visit<racing::RaceCard>() = {.raceMode = racing::RaceMode::Daily};
        shell::sessionOf(rig().root()).setFuel(career::kFullTank);
        rig().root().go(ScreenId::Racing);
        rig().stage().settle();
        return timeSteps("until screen frame_racing_loaded\nuntil hidden loadingRaceData");
    }

    /// Times every frame from the starter to the flag: a launch in smoke, gear changes and both sprays.
    std::vector<double> drive() {
        std::vector<double> frames;
        const auto run = [&](const char* steps, base::Millis span) {
            play(steps);
            for (const double time : timeFrames(span)) frames.push_back(time);
        };
        run("key Return down\nkey Up", 6850ms);
        run("key Return up\nkey Space down", 1500ms);
        run("key Up\nkey N", 1500ms);
        run("key Up\nkey N", 1s);
        const stage::Node& flag = harness::pieceAt(rig().stage(), "final_flag");
        while (!flag.visible()) frames.push_back(timeFrame());
        run("key Space up", 900ms);
        return frames;
    }

    /// A whole race, of which only a few moments are painted.
    void hurry() {
        lineUp();
        for (const char* steps : {"include parts/start-engine.inc\nkey Up\nuntil text start_countdown \"GO!\"",
                                  "key Space down\nwait 500\nkey Up\nkey Up\nkey N\nframes 2",
                                  "until shown final_flag\nwait 500\nkey Space up", "wait 500"}) {
            play(steps);
            paint();
        }
    }
};

const Benchmark kRace("race", [] {
    Races game;
    report("race_setup_ms", game.lineUp());
    report("race_frame_p99_ms", p99(game.drive()));
});

const Benchmark kGrowth("race_growth", [] {
    Races game;
    const auto residentAfter = [&game](int races) {
        for (int race = 0; race < races; ++race) game.hurry();
        return residentMb();
    };
    const double afterTen = residentAfter(10);
    report("race_growth_mb", residentAfter(90) - afterTen);
});

}  // namespace
}  // namespace bench
