/*
 * Buys, sells and reparks cars and homes, and checks the payment, the alerts and the records of
 * who is parked where. A place is tracked twice, by the car list and by parking_slots, and the car
 * count is a third figure beside them. Several tests set these apart on purpose, by hand or
 * through console codes, and expect that no car is lost.
 */
#include "career/rules/car_trade.h"
#include "career/rules/console.h"
#include "career/rules/home_trade.h"
#include "support.h"

namespace career {
namespace {

using TradeTest = CareerTest;

CarOrder firstModelOf(Dealer dealer) {
    return {.model = showroom(dealer).rows.front(), .colour = {1, 2, 3}, .name = "Dart"};
}

TEST_F(TradeTest, APremiumCarTakesCoinsOnlyAndBringsNoNationalGoal) {
    career().user_money = 7;
    career().user_coins = 250;
    // The career holds just the 250 coins this car costs, and the 7 dollars must survive
    // untouched.
    ASSERT_TRUE(dealerPayment(*session, firstModelOf(Dealer::Premium), 1));
    EXPECT_THAT(goals, testing::SizeIs(1));

    restart();
    EXPECT_EQ(career().user_money, 7);
    EXPECT_EQ(career().drivenCar()->userCar.pricePaid, coins(250));
    // A car paid for in coins is sold for dollars.
    EXPECT_EQ(salePrice(career().drivenCar()->userCar), 80'000);
}

TEST_F(TradeTest, ARefusedPaymentChangesNothing) {
    struct Case {
        Dealer dealer;
        int cars;
        const char* alert;
    };
    // The money is the same in all three cases. The last one still reports the car limit, not the
    // lack of funds, so the limit has to be tested before the price.
    for (const auto& [dealer, cars, alert] : {
             Case{Dealer::French, 0, "insufficient funds"},
             Case{Dealer::Premium, 0, "You don't have enough QV Coins to purchase this vehicle."},
             Case{Dealer::French, 1, "Your car limit has been reached. Upgrade your home for more parking space."},
         }) {
        career().user_carCount = cars;
        const Career before = career();
        EXPECT_FALSE(dealerPayment(*session, firstModelOf(dealer), 1));
        EXPECT_EQ(alerts.back(), alert);
        EXPECT_TRUE(career() == before) << alert;
    }
}

TEST_F(TradeTest, APurchaseNeverParksOverACarWhosePlaceTheConsoleFreed) {
    // Plenty of money, so that no refusal below can be about the price.
    career().user_money = 1'000'000;
    career().homesOwned[HomeKind::Apartment] = true;
    career().user_carMax = 3;
    park(2, stockCar(1));
    // Clears the slot record of place 2 while Ruby stays in the car list. The place must still not
    // be offered, because a purchase there would overwrite her.
    enterCode(*session, "RESETPARKING", "2");
    EXPECT_FALSE(isOffered(career(), kParkingPlaces[1]));

    const Career before = career();
    EXPECT_FALSE(dealerPayment(*session, firstModelOf(Dealer::French), 2));
    EXPECT_EQ(alerts.back(), "Your car limit has been reached. Upgrade your home for more parking space.");
    EXPECT_EQ(career(), before);
    ASSERT_TRUE(dealerPayment(*session, firstModelOf(Dealer::French), 3));
    EXPECT_EQ(career().car(2)->userCar.name, "Ruby");

    // With no place left that is free in both records, the buy button says there is no room.
    ASSERT_TRUE(dealerPayment(*session, firstModelOf(Dealer::French), 1));
    // Ruby and the two bought cars make up the limit of three. Lowering the count gets past that
    // limit, so the answer now depends on finding a place that is really free.
    enterCode(*session, "SUBUSERCAR", "1");
    EXPECT_FALSE(mayBuyCar(*session, dollars(1)));
    EXPECT_EQ(alerts.back(), "Not enough parking available. Buy a new home or sell a vehicle to open up a slot.");
}

TEST_F(TradeTest, ASaleCountsEngineUpgradesAtSixTenths) {
    UserCar car = stockCar(1, dollars(25'000)).userCar;
    car.nitrous = true;
    // 16,200 is six tenths of 27,000, which is 2,000 above the price paid.
    EXPECT_EQ(salePrice(car), 16'200);
}

TEST_F(TradeTest, ReparkingOnTheCarsOwnFreedPlaceKeepsTheCar) {
    // Set by hand because park() would also fill the slot. The car is there but its slot reads as
    // free, as after a reset, and reparking has to fill the slot again.
    career().cars[0] = stockCar(1);
    career().user_carCount = 1;
    repark(*session, 1);
    restart();
    ASSERT_NE(career().drivenCar(), nullptr);
    EXPECT_EQ(career().user_carCount, 1);
    EXPECT_EQ(career().parking_slots[0], 1);
}

TEST_F(TradeTest, AHomeIsSoldOnlyWhenEveryoneStillHasAPlace) {
    const Home& trailer = home(HomeKind::Trailer);
    const Home& apartment = home(HomeKind::Apartment);
    sellHome(*session, trailer);
    EXPECT_THAT(alerts.back().toStdString(), testing::HasSubstr("homeless"));

    career().user_money = 39'999;
    buyHome(*session, apartment);
    EXPECT_THAT(alerts.back().toStdString(), testing::StartsWith("You need $1 more"));
    career().user_money = 40'000;
    buyHome(*session, apartment);
    EXPECT_EQ(career().user_carMax, 3);

    // Puts a car on the apartment's own place, which blocks that sale. Selling the trailer fails
    // for another reason: the count of 3 exceeds the 2 places that would remain.
    career().parking_slots[2] = 3;
    career().user_carCount = 3;
    sellHome(*session, apartment);
    EXPECT_THAT(alerts.back().toStdString(), testing::HasSubstr("vehicle parked there"));
    sellHome(*session, trailer);
    EXPECT_THAT(alerts.back().toStdString(), testing::HasSubstr("only have 2 spot(s) to park your 3 car(s)"));

    career().user_carCount = 1;
    sellHome(*session, trailer);
    restart();
    // The apartment took the whole 40,000, so this balance is what the trailer brought in.
    EXPECT_EQ(career().user_money, 15'000);
    EXPECT_EQ(career().user_carMax, 2);
    EXPECT_FALSE(career().homesOwned[HomeKind::Trailer]);
}

}  // namespace
}  // namespace career
