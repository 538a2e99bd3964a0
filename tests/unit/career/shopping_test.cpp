/*
 * Buys paint, parts, engine stages, decals and fuel for one parked car, and checks what each
 * purchase costs, refuses, tells the player and leaves in the store. Money and car are set
 * straight on the career in memory, and a purchase is what writes them out. A restart() then drops
 * the session and loads the file again, so checks after it see saved state. References into the
 * career do not outlive a restart, while the alerts and goals lists run on across it.
 */
#include "career/rules/shopping.h"

#include "career/rules/engine_stages.h"
#include "career/rules/engine_upgrades.h"
#include "support.h"

namespace career {
namespace {

class ShoppingTest : public CareerTest {
protected:
    // The base constructor has already loaded a new career. What is set here stays in memory until
    // something saves, so a restart before the first purchase would lose both the car and the
    // cash.
    ShoppingTest() {
        park(1, stockCar(1));
        career().user_money = 50'000;
    }

    // Dereferences without a check, so it must not be called while user_inCar is 0.
    OwnedCar& car() { return *career().drivenCar(); }
    StageQuote quote(EngineCategory category) { return quoteStage(career(), car().userCar, category); }
};

TEST_F(ShoppingTest, EachShopHasItsOwnLeastCashAndNeedsADrivenCar) {
    struct Case {
        std::function<bool()> buy;
        // The smallest balance at which the purchase goes through. The price is least minus left:
        // the hood costs 800 but needs 801, whereas paint at 200 and a stage at 500 may take the
        // last dollar.
        double least;
        double left;
        // An empty list means that the shop refuses without telling the player anything.
        QStringList refusal;
    };
    const Case cases[]{
        {[&] {
             return buyPaint(*session, PaintCategory::Hood, {1, 2, 3});
         },
         200,
         0,
         {"You don't have enough money, race or complete some jobs to get some more."}},
        {[&] {
             return buyPart(*session, {PartCategory::Hood, 2});
         },
         801,
         1,
         {}},
        {[&] { return buyStage(*session, EngineCategory::Intake); },
         500,
         0,
         {"You don't have enough money for this next stage."}},
        {[&] { return buyDecal(*session, {}); }, 101, 1, {"You don't have enough money."}},
    };
    for (const auto& [buy, least, left, refusal] : cases) {
        SCOPED_TRACE(least);
        alerts.clear();
        // One dollar short of the threshold. For the hood this is 800, exactly its price, and it
        // is still refused.
        career().user_money = least - 1;
        // Copied after the balance is set, so the comparison below catches any change made by the
        // refused purchase.
        const Career before = career();
        EXPECT_FALSE(buy());
        EXPECT_EQ(alerts, refusal);
        EXPECT_TRUE(career() == before);

        career().user_money = least;
        // The cash now suffices, so this refusal can come only from the missing driven car.
        career().user_inCar = 0;
        EXPECT_FALSE(buy());
        career().user_inCar = 1;
        EXPECT_TRUE(buy());
        // Read from the file, not from memory. The default of -1 matches no expected balance, so
        // an absent entry fails instead of passing as 0.
        EXPECT_EQ(saved("user_money").toDouble(-1), left);
    }
}

TEST_F(ShoppingTest, OnlyTheFullSprayEarnsTheGoalAndItSparesWhatIsNotBodywork) {
    // Painting a single area sells as usual but must leave the goal list empty, so the goal in
    // slot 2 below is due to the full spray.
    buyPaint(*session, PaintCategory::Body, {9, 9, 9});
    EXPECT_THAT(goals, testing::IsEmpty());
    buyPaint(*session, PaintCategory::FullSpray, {1, 2, 3});
    EXPECT_THAT(goals, testing::ElementsAre(2));
    restart();
    EXPECT_EQ(car().partsColours.colour(PaintCategory::Doors), (Rgb{1, 2, 3}));
    // The lugs keep their stock colour even though the doors took the spray.
    EXPECT_EQ(car().partsColours.colour(PaintCategory::Lugs), paintArea(PaintCategory::Lugs).stock);
}

TEST_F(ShoppingTest, VariantsSellOnceRimsAndTintAgainAndTiresNever) {
    const RimSet wheels{{80, 80}, {110, 110}, {81, 81}, {111, 111}, 2, 3, 4, 5};
    // The flag doubles as the expected result for the hood: sold on the first pass, refused on the
    // second because variant 3 is already owned.
    for (const bool first : {true, false}) {
        EXPECT_EQ(buyPart(*session, {PartCategory::Hood, 3}), first);
        EXPECT_TRUE(buyPart(*session, {.kind = PartCategory::Rims, .wheels = wheels}));
        EXPECT_TRUE(buyPart(*session, {.kind = PartCategory::Tint, .tintAlpha = 0.7}));
        EXPECT_FALSE(buyPart(*session, {PartCategory::Tires, 2}));
    }
    restart();
    // 3,000 is gone: 800 for the one hood and 2,200 for two rim sets and two tints. The refused
    // hood and tires cost nothing.
    EXPECT_EQ(career().user_money, 47'000);
    EXPECT_THAT(car().purchasedParts.variants[PartCategory::Hood], testing::ElementsAre(1, 3));
    // Buying a hood adds it to the owned variants but does not fit it. The tint darkness, by
    // contrast, is on the car at once.
    EXPECT_EQ(car().partsColours.variant(PartCategory::Hood), kStockVariant);
    // Rim sets are not merged: buying the same set twice stores two equal entries.
    EXPECT_THAT(car().purchasedParts.rimSets, testing::ElementsAre(wheels, wheels));
    EXPECT_EQ(car().partsColours.tintAlpha, 0.7);
}

TEST_F(ShoppingTest, ATintPatternIsOwnedOnceWhileItsDarknessSellsAgain) {
    // The second pair repeats pattern 3 with another darkness, and the third goes back to the
    // stock pattern. All three are paid for, 300 in total, yet each pattern is listed once and the
    // last pair is what the car wears.
    for (const auto& [pattern, alpha] : {std::pair(3, 0.7), {3, 0.5}, {kStockVariant, 0.6}}) {
        EXPECT_TRUE(buyPart(*session, {.kind = PartCategory::Tint, .variant = pattern, .tintAlpha = alpha}));
    }
    restart();
    EXPECT_THAT(car().purchasedParts.variants[PartCategory::Tint], testing::ElementsAre(kStockVariant, 3));
    EXPECT_EQ(car().partsColours.variant(PartCategory::Tint), kStockVariant);
    EXPECT_EQ(car().partsColours.tintAlpha, 0.6);
    EXPECT_EQ(career().user_money, 49'700);
}

// A quote changes nothing, so each one starts from the same stock car of 130, 140 and 2670. In mph
// a tune-up adds 1 to power and torque, an intake adds 2 to both, and the weight stage takes off
// 14.
TEST_F(ShoppingTest, AStageIsQuotedAndStoredInThePlayersUnits) {
    career().speedunit = SpeedUnit::Mph;
    EXPECT_EQ(quote(EngineCategory::TuneUp).after, (EngineFigures{131, 141, 2670}));
    EXPECT_EQ(quote(EngineCategory::Intake).after, (EngineFigures{132, 142, 2670}));
    EXPECT_EQ(quote(EngineCategory::Weight).after, (EngineFigures{130, 140, 2656}));

    career().speedunit = SpeedUnit::Kph;
    EXPECT_EQ(quote(EngineCategory::TuneUp).after, (EngineFigures{98, 192, 1211}));
    buyStage(*session, EngineCategory::TuneUp);
    restart();
    const CarSpec& spec = car().userCar.spec;
    // The stored figures stay in hp and lb. The torque of 192 quoted in kph, divided by about
    // 1.356, is 141.6 and is kept as 142, where the mph quote gives 141. The weight returns to
    // 2670 unchanged.
    EXPECT_EQ((EngineFigures{spec.hp, spec.torque, spec.weight}), (EngineFigures{131, 142, 2670}));
}

TEST_F(ShoppingTest, AStageKeepsTheStoredFiguresThatItDoesNotChangeInEitherUnit) {
    struct Case {
        SpeedUnit unit;
        EngineCategory category;
        QStringList changed;
        QStringList kept;
    };
    // 132 hp and 2671 lb do not come back whole through kW and kg.
    const Case cases[]{
        {SpeedUnit::Kph, EngineCategory::Weight, {"weight"}, {"hp", "torque"}},
        {SpeedUnit::Kph, EngineCategory::Intake, {"hp", "torque"}, {"weight"}},
        {SpeedUnit::Mph, EngineCategory::Weight, {"weight"}, {"hp", "torque"}},
        {SpeedUnit::Mph, EngineCategory::Intake, {"hp", "torque"}, {"weight"}},
    };
    for (const auto& [unit, category, changed, kept] : cases) {
        SCOPED_TRACE(std::string(stageGains(category).key) + (unit == SpeedUnit::Mph ? " in mph" : " in kph"));
        career().speedunit = unit;
        // This reference points into the current session and is dead after the restart below, so
        // it is taken afresh on each pass.
        CarSpec& spec = car().userCar.spec;
        // Rounded to whole units, 132 hp is 98 kW, which returns as 131 hp, and 2671 lb is 1212
        // kg, which returns as 2672 lb. A purchase that converted every figure there and back
        // would therefore alter ones it should keep.
        std::tie(spec.hp, spec.torque, spec.weight) = std::tuple(132, 141, 2671);
        spec.asText = {};
        // Saved before the purchase so that the file holds a baseline to compare with. Entry 25 of
        // the car's array is the map with its figures.
        session->saveUser();
        const QCborMap before = saved("user_car1").toArray()[25].toMap();

        ASSERT_TRUE(buyStage(*session, category));
        restart();
        const QCborMap after = saved("user_car1").toArray()[25].toMap();
        // Comparing JSON text checks the stored form as well as the value: a number turned into a
        // string would differ.
        for (const QString& figure : kept) EXPECT_EQ(json(after[figure]), json(before[figure])) << figure.toStdString();
        for (const QString& figure : changed)
            EXPECT_NE(json(after[figure]), json(before[figure])) << figure.toStdString();
    }
}

TEST_F(ShoppingTest, NitrousIsFittedOnceAndEachKitEarnsItsGoalOnce) {
    // Forced induction sells on both passes, but nitrous only on the first. The goals follow the
    // order of buying, 20 before 19, and the second induction stage adds none.
    for (const bool first : {true, false}) {
        EXPECT_TRUE(buyStage(*session, EngineCategory::ForcedInduction));
        EXPECT_EQ(buyStage(*session, EngineCategory::Nitrous), first);
    }
    EXPECT_EQ(alerts.back(), "You have already installed a nitrous oxide system on your car.");
    EXPECT_THAT(goals, testing::ElementsAre(20, 19));
    restart();
    EXPECT_EQ(career().user_money, 46'000);
    EXPECT_TRUE(car().userCar.nitrous);
}

TEST_F(ShoppingTest, ThePumpSellsNothingWithoutACoinOrIntoAFullTank) {
    career().user_fuel = 9;
    career().user_coins = 0;
    EXPECT_FALSE(buyFuelUnit(*session));
    // Two coins, so that one is left after the purchase and the next refusal must come from the
    // full tank.
    career().user_coins = 2;
    EXPECT_TRUE(buyFuelUnit(*session));
    EXPECT_FALSE(buyFuelUnit(*session));
    // The tank alert comes twice: once from the purchase that fills the tank and once from the
    // attempt that is then refused.
    EXPECT_THAT(alerts, testing::ElementsAre("You do not have enough QV Coins. Purchase or level up to get more.",
                                             "Your fuel tank is full.", "Your fuel tank is full."));
    restart();
    EXPECT_EQ(career().user_fuel, kFullTank);
    EXPECT_EQ(career().user_coins, 1);
}

}  // namespace
}  // namespace career
