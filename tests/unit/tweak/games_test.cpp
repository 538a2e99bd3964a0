/*
 * Checks the rules of the small games apart from any display: fuel fills, stored best results, the
 * red light, the pace of the pigeons and landing spots on a car. Random rules are sampled many
 * times from a fixed seed and the outcomes compared as a whole set, so a missing value fails as
 * surely as a stray one.
 */
#include <set>

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include "tweak/games/best.h"
#include "tweak/games/gas_rules.h"
#include "tweak/games/pigeon_rules.h"
#include "tweak/games/reaction_rules.h"

namespace tweak {
namespace {

template <typename Draw>
std::set<double> outcomesOf(Draw draw) {
    base::Random random(1);
    std::set<double> outcomes;
    for (int count = 0; count < 2000; ++count) outcomes.insert(draw(random));
    return outcomes;
}

std::set<double> series(double first, double last, double step) {
    std::set<double> values;
    // Multiplying instead of adding up keeps rounding errors from growing; last is included when a
    // step meets it.
    for (int index = 0; first + index * step <= last; ++index) values.insert(first + index * step);
    return values;
}

Fill filled(const Octane& octane, int target, int ticks) {
    Fill fill(octane, target);
    for (int tick = 0; tick < ticks; ++tick) fill.tick();
    return fill;
}

TEST(Fill, DrawsEveryWholeDollarOfItsOctane) {
    const std::array expected{series(3, 10, 1), series(10, 30, 1), series(20, 40, 1)};
    for (std::size_t row = 0; row < kOctanes.size(); ++row) {
        EXPECT_EQ(outcomesOf([row](base::Random& random) { return Fill(kOctanes[row], random).target(); }),
                  expected[row]);
    }
}

TEST(Fill, StopwatchRollsOverAfter98) {
    // A displayed second has 99 ticks: 403 = 4 x 99 + 7 reads 04.07, and 99 x 99 = 9801 is back at
    // zero. The amount follows the reading at 1.25 a second, so 4.07 gives 5.0875, shown as 5.09.
    for (const auto& [ticks, time, amount] : {std::tuple{4, "00.04", "0.05"},
                                              {99, "01.00", "1.25"},
                                              {403, "04.07", "5.09"},
                                              {9792, "98.90", "123.63"},
                                              {9801, "00.00", "0.00"}}) {
        const Fill fill = filled(kOctanes[0], 5, ticks);
        EXPECT_EQ(fill.timeText(), time);
        EXPECT_EQ(fill.amountText(), amount);
    }
}

TEST(Fill, CountsOnlyAtOrUnderTheTarget) {
    struct Case {
        Fill fill;
        const char* result;
        std::optional<double> off;
    };
    for (const Case& each : {
             Case{filled(kOctanes[0], 5, 396), "PERFECT!", 0}, Case{filled(kOctanes[0], 4, 198), "$1.50 off.", 1.5},
             Case{filled(kOctanes[0], 5, 492), "$1.20 over.", {}},
             Case{filled(kOctanes[1], 15, 1117), "$0.00 over.", {}},  // 11.28 s: $15.0024
             Case{filled(kOctanes[1], 17, 1266), "$0.00 off.", 0},    // 12.78 s: $16.9974
         }) {
        // Over or off is settled by the exact amount, not by the cents shown: $15.0024 against 15
        // is over and has no score, while $16.9974 against 17 scores 0 without being perfect.
        EXPECT_EQ(each.fill.resultText(), each.result);
        EXPECT_EQ(each.fill.dollarsOff(), each.off) << each.result;
    }
}

TEST(Best, IsReplacedOnlyByABetterResult) {
    const QTemporaryDir folder;
    platform::Store store(folder.filePath("bests"));
    Best time(store, "time", Best::Wins::Lower);
    EXPECT_EQ(time.text("$%1"), "-");
    EXPECT_TRUE(time.offer(0.25));
    EXPECT_FALSE(time.offer(0.25));
    EXPECT_FALSE(time.offer(0.3));
    EXPECT_EQ(time.text("$%1"), "$0.25");
    EXPECT_TRUE(time.offer(0.0));
    EXPECT_EQ(time.text(), "0");

    // A stored value that cannot be read as a number counts as no best, so even 0 is taken.
    store.set("score", "not a number");
    Best score(store, "score", Best::Wins::Higher);
    EXPECT_TRUE(score.offer(0));
    EXPECT_FALSE(score.offer(0));
    EXPECT_TRUE(score.offer(120));
    EXPECT_EQ(score.text(), "120");
}

TEST(Reaction, RedLastsTwoToSixSecondsInTenths) {
    EXPECT_EQ(outcomesOf([](base::Random& random) { return redLightTime(random).count(); }), series(2000, 6000, 100));
}

TEST(PigeonRound, SpeedsUpOnTheSetBirds) {
    base::Random random(1);
    PigeonRound round;
    std::map<double, int> firstBirdAtPace;
    while (round.birds() < 130) {
        const Flight flight = round.launch(random);
        // Keeps the first bird at each pace and ignores the later ones.
        firstBirdAtPace.try_emplace(flight.time.count(), round.birds());
        EXPECT_THAT(flight.y, testing::AllOf(testing::Ge(1), testing::Le(200)));
        if (round.birds() != 6) continue;
        // At bird 6 a flight takes 3600 ms, and the delay runs from a quarter of that to the
        // whole. Asking for it must not count as a launch, or the later paces would shift.
        EXPECT_EQ(outcomesOf([&round](base::Random& dice) { return round.nextDelay(dice).count(); }),
                  series(900, 3600, 90));
    }
    const std::map<double, int> expected{{4000, 1},  {3600, 6},  {3200, 11}, {2800, 16}, {2400, 21}, {2000, 26},
                                         {1600, 31}, {1200, 36}, {800, 41},  {400, 81},  {0, 121}};
    EXPECT_EQ(firstBirdAtPace, expected);
    // Flights now last 0 ms, so the position cannot come from dividing by their time; the release
    // must still happen.
    EXPECT_TRUE(round.releasesAt(round.launch(random).positionAfter(0ms).x()));
}

TEST(LandingSpot, FindsTheCar) {
    const auto onCar = [](QPointF point) { return QRectF(200, 470, 560, 100).contains(point); };
    EXPECT_EQ(landingSpot({400, 510}, onCar), QPointF(400, 510));
    EXPECT_EQ(landingSpot({400, 434}, onCar), QPointF(400, 488));
    EXPECT_EQ(landingSpot({819, 517}, onCar), QPointF(741, 517));
    EXPECT_EQ(landingSpot({185, 460}, onCar), QPointF(221, 490));
    // At 230 from the car the spot is too far off and stays where it is, as it does below when no
    // point is on the car.
    EXPECT_EQ(landingSpot({-30, 460}, onCar), QPointF(-30, 460));
    EXPECT_EQ(landingSpot({700, 460}, [](QPointF) { return false; }), QPointF(700, 460));
}

}  // namespace
}  // namespace tweak
