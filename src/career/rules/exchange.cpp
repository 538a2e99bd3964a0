/*
 * Trades a fixed sum of cash for one coin: with $250 the alert asks for $750 more, while exactly
 * $1000 leaves no shortfall and goes through.
 */
#include "career/rules/exchange.h"

#include "career/numbers.h"

namespace career {

bool exchangeCashForCoin(Session& session) {
    const double shortfall = kCashPerCoin - session.career().user_money;
    if (shortfall > 0) {
        session.alertNotification("You don't have enough money, you need $" + numberText(shortfall) + " more.");
        return false;
    }
    session.subtractMoney(kCashPerCoin);
    session.addCoins(1);
    session.alertNotification("You have just exchanged $1000 for a QV Coin.");
    session.saveUser();
    return true;
}

}  // namespace career
