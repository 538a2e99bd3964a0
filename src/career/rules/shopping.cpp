#include "career/rules/shopping.h"

#include "career/numbers.h"

namespace career {
namespace {

constexpr Price kFuelUnit = coins(1);

bool refuse(const Session& session, const QString& reason) {
    session.alertNotification(reason);
    return false;
}

void record(OwnedCar& car, const PartOrder& order) {
    PurchasedParts& parts = car.purchasedParts;
    if (order.kind == PartCategory::Rims) {
        parts.rimSets.push_back(order.wheels);
        return;
    }
    // The tint is sold again for its darkness, which fits at once; its pattern is owned once, like any other.
    if (order.kind == PartCategory::Tint) car.partsColours.tintAlpha = order.tintAlpha;
    if (!parts.owns(order.kind, order.variant)) parts.variants[order.kind].push_back(order.variant);
}

}  // namespace

bool buyPaint(Session& session, PaintCategory category, Rgb colour) {
    OwnedCar* car = session.career().drivenCar();
    if (!car) return false;
    const PaintArea& area = paintArea(category);
    if (!session.career().canAfford(dollars(area.price))) {
        return refuse(session, "You don't have enough money, race or complete some jobs to get some more.");
    }
    car->partsColours.setColour(category, colour);
    if (category == PaintCategory::FullSpray) session.goals(GoalGroup::FullSpray);
    session.subtractMoney(area.price);
    session.alertNotification(toText(area.phrase) + " for $" + numberText(area.price) + ".");
    session.saveUser();
    return true;
}

Offer offerOf(const PurchasedParts& parts, const PartOrder& order) {
    if (order.kind == PartCategory::Tires) return Offer::WithRims;
    if (order.kind == PartCategory::Rims || order.kind == PartCategory::Tint) return Offer::ForSale;
    return parts.owns(order.kind, order.variant) ? Offer::Owned : Offer::ForSale;
}

bool buyPart(Session& session, const PartOrder& order) {
    OwnedCar* car = session.career().drivenCar();
    const PartKind& kind = partKind(order.kind);
    if (!car || offerOf(car->purchasedParts, order) != Offer::ForSale) return false;
    if (session.career().user_money <= kind.price) return false;
    session.alertNotification("You have just purchased " + toText(kind.phrase) + " for $" + numberText(kind.price) +
                              ". Install at your home.");
    session.subtractMoney(kind.price);
    record(*car, order);
    session.saveUser();
    return true;
}

bool buyDecal(Session& session, DecalRecord decal) {
    OwnedCar* car = session.career().drivenCar();
    if (!car) return false;
    const int price = partKind(PartCategory::Decals).price;
    if (session.career().user_money <= price) return refuse(session, "You don't have enough money.");
    car->purchasedParts.decals.push_back(std::move(decal));
    session.subtractMoney(price);
    session.alertNotification("You have just applied a decal on your " + car->userCar.name + " for $" +
                              numberText(price) + ".");
    session.saveUser();
    return true;
}

bool buyFuelUnit(Session& session) {
    const Career& career = session.career();
    const bool room = career.user_fuel < kFullTank;
    if (room) {
        if (!career.canAfford(kFuelUnit)) {
            return refuse(session, "You do not have enough QV Coins. Purchase or level up to get more.");
        }
        session.setFuel(career.user_fuel + 1);
        session.pay(kFuelUnit);
        session.saveUser();
    }
    if (career.user_fuel >= kFullTank) session.alertNotification("Your fuel tank is full.");
    return room;
}

}  // namespace career
