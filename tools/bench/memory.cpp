/*
 * Reports the peak resident memory of a process that plays the tour scenarios and then looks at
 * each model of seven dealers from three sides. The figure covers everything the process did
 * before the report, so the order of the two parts matters less than that both come first.
 */
#include "bench.h"
#include "career/numbers.h"
#include "career/tables/dealers.h"

namespace bench {
namespace {

void takeTheTour() {
    for (const QFileInfo& scenario : harness::tourScenarios()) {
        Play game;
        game.discardShots();
        game.playFile(scenario.filePath());
    }
}

void enterShowroom(Play& game, career::Dealer dealer) {
    const career::Showroom& showroom = career::showroom(dealer);
    if (dealer == career::Dealer::Premium) {
        game.play("tap menu_navigation\nwait 1100\ntap menu_purchases\nwait 2200\ntap purchases_cars");
    } else {
        game.play("include parts/go-dealership.inc\ntap dealership_" + career::toText(showroom.key));
    }
    game.play("wait 2200");
}

void lookAtEveryModel() {
    using enum career::Dealer;
    Play game;
    game.play("include parts/career.inc");
    for (const career::Dealer dealer : {French, German, American, Japanese, Korean, British, Premium}) {
        enterShowroom(game, dealer);
        // The first row needs no tap, so a showroom with 4 rows takes 3 taps on the next-car
        // button.
        for (std::size_t row = 0; row < career::showroom(dealer).rows.size(); ++row) {
            if (row > 0) game.play("tap dealer_nextcar");
            for (const QString view : {"side", "rear", "front"}) {
                game.play("tap dealer_" + view + "view");
                game.paint();
            }
        }
    }
}

const Benchmark kMemory("memory", [] {
    takeTheTour();
    lookAtEveryModel();
    report("peak_rss_mb", peakResidentMb());
});

}  // namespace
}  // namespace bench
