#include "career/rules/worth.h"

#include "career/numbers.h"
#include "career/rules/engine_stages.h"

namespace career {

double fullWorth(const UserCar& car) {
    const double upgrades = getPartsValue(car);
    if (car.pricePaid.currency == Currency::Cash) return car.pricePaid.amount + upgrades;
    return roundHalfUp(car.pricePaid.amount * kCashPerCoinPaid + upgrades);
}

}  // namespace career
