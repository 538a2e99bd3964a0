/*
 * Checks the fixed car, dealer, part, paint, stage and home tables against each other, without a
 * session. The tables refer to one another by id or enumerator, so a row added to one of them may
 * need a partner in another.
 */
#include "career/rules/engine_stages.h"
#include "career/tables/dealers.h"
#include "support.h"

namespace career {
namespace {

TEST(Tables, EveryModelIsSoldOnceByItsDealerAtAPriceThatTellsItsCurrency) {
    std::multiset<int> sold;
    // Runs up to and including Premium, so it relies on that being the last dealer.
    for (std::size_t index = 0; index <= indexOf(Dealer::Premium); ++index) {
        const auto dealer = static_cast<Dealer>(index);
        for (const DealerRow& row : showroom(dealer).rows) {
            sold.insert(row.modelId);
            ASSERT_NE(findModel(row.modelId), nullptr);
            EXPECT_EQ(findModel(row.modelId)->dealer, dealer);
            // The amount alone must reveal the currency: coin prices lie at or below
            // kHighestCoinPrice, dollar prices above it.
            EXPECT_EQ(row.price.currency == Currency::Coins, row.price.amount <= kHighestCoinPrice);
        }
    }
    // A multiset keeps duplicates, so a count of 1 rules out both an unsold model and one sold
    // twice.
    for (const CarModel& model : kCarModels) EXPECT_EQ(sold.count(model.id), 1) << model.stem;
}

TEST(Tables, EveryModelCanBeDriven) {
    for (const CarModel& model : kCarModels) {
        const CarSpec& spec = *CarData::find(model.id);
        EXPECT_LT(spec.optimalRPM, spec.maxRPM) << model.stem;
        // Only the first totalGears ratios are in use, and there must be at least four of them.
        EXPECT_THAT(std::vector(spec.ratios.begin(), spec.ratios.begin() + spec.totalGears),
                    testing::AllOf(testing::SizeIs(testing::Ge(4)), testing::Each(testing::Gt(0))));
    }
    for (const int unknown : {0, 2, 232}) EXPECT_EQ(CarData::find(unknown), nullptr);
}

TEST(Tables, TweakIdsRunWithoutAGapAndSkipThePremiumCars) {
    int next = 1;
    for (const CarModel* model : tweakModels()) {
        // Expects 1, 4, 7 and so on. Ending at 211 means 70 models, the last with id 208.
        EXPECT_EQ(model->tweakId, std::exchange(next, next + 3));
        EXPECT_NE(model->dealer, Dealer::Premium);
    }
    EXPECT_EQ(next, 211);
    EXPECT_EQ(findTweakModel(205)->id, 196);
    EXPECT_EQ(findTweakModel(0), nullptr);
}

TEST(Tables, RowsStandInTheOrderOfTheirEnumerators) {
    // Addresses are compared, so a lookup has to return this very row and not another with equal
    // contents.
    for (const PartKind& kind : kPartKinds) EXPECT_EQ(&partKind(kind.category), &kind);
    for (const PaintArea& area : kPaintAreas) EXPECT_EQ(&paintArea(area.category), &area);
    for (const StageGain& upgrade : kStageGains) EXPECT_EQ(&stageGains(upgrade.category), &upgrade);
    for (const Home& owned : kHomes) {
        EXPECT_EQ(&home(owned.kind), &owned);
        for (const ParkingPlace& place : owned.places) EXPECT_EQ(place.home, owned.kind);
    }
}

}  // namespace
}  // namespace career
