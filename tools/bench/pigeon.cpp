#include "bench.h"
#include "harness/pieces.h"

namespace bench {
namespace {

/// Some 70 birds: well into the pace at which several are in the air.
constexpr base::Millis kPlayTime = 80s;
/// The player keeps the car just short of the limit, which is the most there is to paint.
constexpr int kDroppingsLeft = 7;

const Benchmark kPigeon("pigeon", [] {
    Play game;
    game.play(
        "include parts/enter-tweak.inc\ntap step4Select\ntap GAME_PigeonPlopMC\nwait 1500\ntap notification_ppstartMC");
    game.paint();
    const stage::Node& onCar = *harness::findPiece(game.rig().stage(), "shit_oncarTXT");
    std::vector<double> frames;
    for (base::Millis played{0}; played < kPlayTime; played += Play::kDisplayFrame) {
        if (harness::textOf(onCar)->toInt() > kDroppingsLeft) game.play("tap shits");
        frames.push_back(game.timeFrame());
    }
    game.play("expect hidden pp_backscene");
    report("pigeon_frame_p99_ms", p99(frames));
});

}  // namespace
}  // namespace bench
