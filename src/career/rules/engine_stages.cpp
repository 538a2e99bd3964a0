/*
 * Prices engine upgrades stage by stage and adds up what a car's stages have cost.
 */
#include "career/rules/engine_stages.h"

#include <cmath>

namespace career {
namespace {

constexpr double kPriceGrowth = 1.4;

}  // namespace

double stagePrice(EngineCategory category, int stagesBought) {
    const double base = stageGains(category).basePrice;
    // The first stage needs its own case, since 0 to any power would make it free. Tune-ups cost
    // 400, 400, then floor(2^1.4 × 400) = 1055.
    return stagesBought == 0 ? base : std::floor(std::pow(stagesBought, kPriceGrowth) * base);
}

double getPartsValue(const UserCar& car) {
    double value = car.nitrous ? stagePrice(EngineCategory::Nitrous, 0) : 0;
    for (const StageGain& upgrade : kStagedUpgrades) {
        // Adds the price of each stage as it was bought: three tune-ups count 400 + 400 + 1055 =
        // 1855.
        for (int stage = 0; stage < car.stages[upgrade.category]; ++stage) value += stagePrice(upgrade.category, stage);
    }
    return value;
}

}  // namespace career
