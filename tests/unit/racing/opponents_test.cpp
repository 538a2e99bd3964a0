/*
 * Loads opponents, both the fixed racers and random ones, and checks the cars they get. An
 * entrant's drawing is set as the side view of a car, which then tells which part variants it
 * wears, and the same drawing is measured against the road.
 */
#include <set>

#include <gtest/gtest.h>

#include "career/records/progress.h"
#include "career/tables/sprung_children.h"
#include "cars/car_view.h"
#include "racing/opponents/opponent.h"
#include "racing/opponents/racers.h"

namespace racing {
namespace {

using career::PartCategory;

cars::Car carOf(const Entrant& entrant) {
    cars::Car car;
    car.setView(cars::View::Side, *entrant.drawing);
    return car;
}

// Stage y grows downwards, so a part is above the road while its bottom is no greater than the
// road's y. Decal layers and children of other views are passed over.
void expectAboveTheRoad(const stage::Node& side) {
    const double road = cars::groundY(cars::View::Side);
    for (const career::SprungChild& child : career::kSprungChildren) {
        if (child.view != cars::View::Side || child.isDecalLayer()) continue;
        EXPECT_LE(side[child.name].boundsInParent().bottom(), road) << child.name;
    }
}

TEST(Opponents, TheSixtyDifferWearTheirLooksAndStayAboveTheRoad) {
    std::set<std::string_view> names;
    std::set<int> models;
    for (int racer = 1; racer <= career::kRacerCount; ++racer) {
        const RacerRecord& record = racerRecord(racer);
        SCOPED_TRACE(record.name);
        // An insert reports false for a value already in the set, which is how a repeated name or
        // model shows up.
        EXPECT_TRUE(names.insert(record.name).second);
        EXPECT_TRUE(models.insert(record.modelId).second);

        const Entrant entrant = loadRacer(racer);
        for (std::size_t part = 0; part < kOpponentParts.size(); ++part) {
            // The variants in a look stand in the order of kOpponentParts, so one index serves
            // both.
            EXPECT_EQ(carOf(entrant).variant(kOpponentParts[part]), record.look.variants[part]) << "part " << part;
        }
        expectAboveTheRoad(*entrant.drawing);
    }
}

TEST(Opponents, ALoweringThatFitsIsKeptWhole) {
    const cars::CarView stock(racerRecord(1).modelId, cars::View::Side);
    // The body sits 10 lower than on a stock car of the same model.
    EXPECT_DOUBLE_EQ((*loadRacer(1).drawing)["body"].y() - stock["body"].y(), 10);
}

TEST(Opponents, ARandomOneKeepsItsDoorsAndStaysAboveTheRoad) {
    // One generator with a fixed seed serves all 40 races: the run is repeatable, yet the draws
    // differ from race to race.
    base::Random random(3);
    std::set<int> spoilers;
    for (int race = 0; race < 40; ++race) {
        SCOPED_TRACE(race);
        const Entrant entrant = loadRacer({.raceMode = RaceMode::Daily}, random);
        const cars::Car car = carOf(entrant);
        spoilers.insert(car.variant(PartCategory::Spoiler));
        EXPECT_EQ(car.variant(PartCategory::Doors), career::kStockVariant);
        EXPECT_EQ(car.variant(PartCategory::Tires), 2);
        expectAboveTheRoad(*entrant.drawing);
    }
    EXPECT_GT(spoilers.size(), 5U);
}

}  // namespace
}  // namespace racing
