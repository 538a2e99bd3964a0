#include "career/rules/home_trade.h"

#include "career/numbers.h"
#include "career/rules/car_trade.h"

namespace career {
namespace {

int placesOf(const Home& home) {
    return static_cast<int>(home.places.size());
}

QString shortfallAlert(const SavedGame& game, Price price) {
    const QString neededCash = numberText(price.amount - game.funds(price.currency));
    if (price.currency == Currency::Coins) {
        return "You need " + neededCash + " more QV Coins to be able to afford this home. Level up or purchase more.";
    }
    return "You need $" + neededCash + " more to be able to afford this home. Race or complete jobs to get more cash.";
}

std::optional<QString> saleRefusal(const SavedGame& game, const Home& home) {
    if (game.user_houses <= 1) {
        return "You cannot sell your home or you will be homeless. Purchase another home before selling this one.";
    }
    const auto taken = [&game](const ParkingPlace& place) { return parkedAt(game, place) != 0; };
    if (std::ranges::any_of(home.places, taken))
        return "You cannot sell this home because you have a vehicle parked there.";

    const int placesLeft = game.user_carMax - placesOf(home);
    if (game.user_carCount <= placesLeft) return std::nullopt;
    return QString(
               "You cannot sell this home because you will only have %1 spot(s) to park your %2 car(s). Sell your "
               "car(s) to sell this home.")
        .arg(placesLeft)
        .arg(game.user_carCount);
}

void setOwned(Session& session, const Home& home, bool owned) {
    SavedGame& game = session.career();
    const int change = owned ? 1 : -1;
    game.homesOwned[home.kind] = owned;
    game.user_carMax += change * placesOf(home);
    game.user_houses += change;
    session.saveUser();
}

}  // namespace

void buyHome(Session& session, const Home& home) {
    if (!session.career().canAfford(home.price)) {
        return session.alertNotification(shortfallAlert(session.career(), home.price));
    }
    session.pay(home.price);
    session.alertNotification(toText(home.purchaseAlert));
    if (home.goal) session.goals(*home.goal);
    setOwned(session, home, true);
}

void sellHome(Session& session, const Home& home) {
    if (const auto refusal = saleRefusal(session.career(), home)) return session.alertNotification(*refusal);
    session.earn(home.price);
    session.alertNotification(toText(home.saleAlert));
    setOwned(session, home, false);
}

}  // namespace career
