/*
 * Checks and carries out changes to which cars the player owns and which one they drive. A car's
 * slot and its parking place share one number, counted from 1, so place 3 is entry 2 of both
 * `cars` and `parking_slots`. A purchase passes its refusals first, then pays, parks the car and
 * saves; a refusal raises an alert and leaves the career as it was. Buying and reparking meet in
 * `parkAndDrive`, which fills the slot, the place, the current car and the count together.
 */
#include "career/rules/car_trade.h"

#include "career/numbers.h"
#include "career/rules/engine_stages.h"
#include "career/rules/worth.h"
#include "career/tables/car_data.h"

namespace career {
namespace {

// Applied to the price of a car bought for dollars and to engine upgrades on any car, but not to a
// price paid in coins.
constexpr double kResaleShare = 0.6;
constexpr double kPurchaseExperience = 100;

// A count above the limit also reads as full, which matters because the console can set the count
// freely.
bool garageIsFull(const SavedGame& game) {
    return game.user_carCount >= game.user_carMax;
}

bool anyPlaceOffered(const SavedGame& game) {
    return std::ranges::any_of(kParkingPlaces, [&game](const ParkingPlace& place) { return isOffered(game, place); });
}

bool refuse(const Session& session, const QString& reason) {
    session.alertNotification(reason);
    return false;
}

// The model must have an entry in `CarData`, because the result of the lookup is dereferenced at
// once to copy the spec.
OwnedCar createCar(const CarOrder& order) {
    OwnedCar car{.userCar = {.name = order.name,
                             .colour = order.colour,
                             .modelId = order.model.modelId,
                             .pricePaid = order.model.price,
                             .spec = *CarData::find(order.model.modelId)},
                 .partsColours = order.design};
    // The chosen paint is written after the design is copied in, so it replaces whatever
    // full-spray colour the design carried.
    car.partsColours.setColour(PaintCategory::FullSpray, order.colour);
    if (order.design.wheels) car.purchasedParts.rimSets.push_back(*order.design.wheels);
    return car;
}

// `place` counts from 1, and the caller must have made sure that its slot is free, since the entry
// is overwritten. The count goes up on each call, so a car that only moves has to be removed from
// its old slot first.
void parkAndDrive(SavedGame& game, OwnedCar car, int place) {
    const auto index = static_cast<std::size_t>(place - 1);
    car.userCar.parkingPlace = place;
    game.cars.at(index) = std::move(car);
    game.parking_slots.at(index) = place;
    game.user_inCar = place;
    ++game.user_carCount;
}

void finalizePayment(Session& session, const CarOrder& order, int place) {
    // This goal group is reported before the car is parked and `CarCount` after it, so that the
    // latter sees the raised count.
    session.goals(GoalGroup::FirstCar);
    parkAndDrive(session.career(), createCar(order), place);
    session.career().user_drivingCar = place;
    session.goals(GoalGroup::CarCount);
    session.alertNotification("You have purchased a brand new " + order.name + ". Experience gained.");
    session.experience(kPurchaseExperience);
}

}  // namespace

// Changes nothing in the career. `dealerPayment` repeats the checks on funds and room, with the
// chosen place added.
bool mayBuyCar(const Session& session, Price price) {
    if (!session.career().canAfford(price)) {
        return refuse(
            session,
            price.currency == Currency::Coins
                ? "You don't have enough coins. Race and complete jobs to earn QV Coins, or purchase some in the shop."
                : "You don't have enough cash to purchase this vehicle. Race or complete jobs to earn money.");
    }
    if (garageIsFull(session.career()) || !anyPlaceOffered(session.career())) {
        return refuse(session, "Not enough parking available. Buy a new home or sell a vehicle to open up a slot.");
    }
    return true;
}

bool dealerPayment(Session& session, const CarOrder& order, int place) {
    const Price price = order.model.price;
    const bool known = place >= 1 && place <= static_cast<int>(kParkingPlaces.size());
    // The order of these tests matters: `known` has to be settled before the place indexes
    // `kParkingPlaces`, or place 0 would turn into a huge index.
    if (garageIsFull(session.career()) || !known ||
        !isOffered(session.career(), kParkingPlaces[static_cast<std::size_t>(place - 1)])) {
        return refuse(session, "Your car limit has been reached. Upgrade your home for more parking space.");
    }
    if (!session.career().canAfford(price)) {
        return refuse(session, price.currency == Currency::Coins
                                   ? "You don't have enough QV Coins to purchase this vehicle."
                                   : "insufficient funds");
    }
    // Every refusal lies above this line, so money leaves only when the car is certain to be
    // parked.
    session.pay(price);
    finalizePayment(session, order, place);
    if (const auto goal = showroom(findModel(order.model.modelId)->dealer).goal) session.goals(*goal);
    session.saveUser();
    return true;
}

// Upgrades count at 0.6 of their cost. A car bought for $10,000 with $1,000 of upgrades brings
// 6,000 + 600 = $6,600. A coin price is converted at the full `kCashPerCoinPaid` and the sum is
// rounded up instead.
double salePrice(const UserCar& car) {
    const double upgrades = getPartsValue(car) * kResaleShare;
    const Price paid = car.pricePaid;
    return paid.currency == Currency::Coins ? std::ceil(paid.amount * kCashPerCoinPaid + upgrades)
                                            : roundHalfUp(paid.amount * kResaleShare + upgrades);
}

void sellCar(Session& session, int slot) {
    const OwnedCar* car = session.career().car(slot);
    if (!car) return;
    // The price and the name are read through `car` before `removeCar` gives up the slot; the
    // pointer must not be used after that.
    const double price = salePrice(car->userCar);
    session.addMoney(price);
    session.alertNotification("You have just sold the " + car->userCar.name + " for $" + numberText(price) + ".");
    session.goals(GoalGroup::CarSold);
    session.career().removeCar(slot);
    session.saveUser();
}

void getIn(Session& session, int slot) {
    const OwnedCar* car = session.career().car(slot);
    if (!car) return;
    // Stores the new slot and compares the old one in a single step. If they are equal nothing has
    // changed, so there is nothing to save.
    if (std::exchange(session.career().user_inCar, slot) == slot) {
        return session.alertNotification("You are already in your " + car->userCar.name + ".");
    }
    session.saveUser();
    session.alertNotification("You are now driving your " + car->userCar.name + ".");
}

int parkedAt(const SavedGame& game, const ParkingPlace& place) {
    return game.parking_slots.at(static_cast<std::size_t>(place.number - 1));
}

bool isOffered(const SavedGame& game, const ParkingPlace& place) {
    // The console can free a place whose slot still holds a car; that car must not be parked over.
    return game.homesOwned[place.home] && parkedAt(game, place) == 0 && !game.car(place.number);
}

void repark(Session& session, int place) {
    SavedGame& game = session.career();
    OwnedCar* driven = game.drivenCar();
    if (!driven) return;
    // The car is moved out before its slot is removed, and `user_inCar` still names the old slot
    // until `parkAndDrive` sets the new one. Swapping the last two steps would remove the car just
    // parked.
    OwnedCar moved = std::move(*driven);
    game.removeCar(game.user_inCar);
    parkAndDrive(game, std::move(moved), place);
    session.saveUser();
}

}  // namespace career
