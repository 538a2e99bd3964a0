/*
 * Quotes and sells engine stages for the driven car. `quoteStage` converts the spec to the
 * player's units, applies the category's gain and adds the price, without changing the car.
 * `buyStage` takes the same quote, checks it against funds, then writes the quoted figures back in
 * the spec's own units, charges, rewards and saves.
 */
#include "career/rules/engine_upgrades.h"

#include <cmath>

#include "career/numbers.h"
#include "career/rules/engine_stages.h"
#include "career/rules/units.h"

namespace career {
namespace {

constexpr double kHpPerKilowatt = 1.34102209;
constexpr double kPoundFeetPerNewtonMetre = 0.737562149;
constexpr double kPoundsPerKilogram = 2.204622622;

constexpr double kStageExperience = 5;
constexpr double kNitrousExperience = 10;

EngineFigures upgraded(EngineFigures figures, EngineCategory category) {
    const double gain = stageGains(category).gain;
    if (category == EngineCategory::Weight) {
        // The gain's excess over 1 is taken off and the result rounded down: 3001 at 1.005 loses
        // 15.005 and becomes 2985.
        figures.weight = std::floor(figures.weight - (figures.weight * gain - figures.weight));
        return figures;
    }
    // Only a tune-up rounds to the nearest whole number. With the same gain of 1.01, a power of
    // 255 becomes 257.55, so a tune-up gives 258 and the ECU stage 257.
    for (double* figure : {&figures.power, &figures.torque}) {
        *figure = category == EngineCategory::TuneUp ? roundHalfUp(*figure * gain) : std::floor(*figure * gain);
    }
    return figures;
}

/// Only the figures that the stage changes: one taken back from the shown whole number would lose what rounding hid.
void write(CarSpec& spec, const StageQuote& quote, bool imperial) {
    const auto store = [imperial](double before, double after, double factor, double& figure, bool& asText) {
        // Small figures can come out unchanged: 40 × 1.01 rounds back to 40. The stored value and
        // its mark are then left alone.
        if (after == before) return;
        // Imperial figures are stored as shown; metric ones are converted back and rounded, so 100
        // kW is stored as 134 hp.
        figure = imperial ? after : roundHalfUp(after * factor);
        asText = true;
    };
    store(quote.before.power, quote.after.power, kHpPerKilowatt, spec.hp, spec.asText.hp);
    store(quote.before.torque, quote.after.torque, kPoundFeetPerNewtonMetre, spec.torque, spec.asText.torque);
    store(quote.before.weight, quote.after.weight, kPoundsPerKilogram, spec.weight, spec.asText.weight);
}

}  // namespace

StageQuote quoteStage(const Profile& profile, const UserCar& car, EngineCategory category) {
    const EngineFigures before{getUnit(profile, Quantity::Power, car.spec.hp),
                               getUnit(profile, Quantity::Torque, car.spec.torque),
                               getUnit(profile, Quantity::Weight, car.spec.weight)};
    // Nitrous is a single kit without a stage count, so it is quoted at its base price.
    const int stagesBought = category == EngineCategory::Nitrous ? 0 : car.stages[category];
    return {before, upgraded(before, category), stagePrice(category, stagesBought)};
}

bool buyStage(Session& session, EngineCategory category) {
    Career& career = session.career();
    if (!career.drivenCar()) return false;
    UserCar& car = career.drivenCar()->userCar;
    // Must be taken before the stage count goes up, or the player would pay for the stage after
    // this one.
    const StageQuote quote = quoteStage(career, car, category);
    const bool nitrous = category == EngineCategory::Nitrous;
    // Funds are checked first, so a player short of money hears about that even if the kit is
    // already fitted.
    if (!career.canAfford(dollars(quote.cost))) {
        session.alertNotification("You don't have enough money for this next stage.");
        return false;
    }
    if (nitrous && car.nitrous) {
        session.alertNotification("You have already installed a nitrous oxide system on your car.");
        return false;
    }

    if (nitrous) {
        session.goals(GoalGroup::Nitrous);
        car.nitrous = true;
    } else {
        ++car.stages[category];
        // Skipped for nitrous, which leaves the spec's figures as they are.
        write(car.spec, quote, career.imperial());
    }
    session.subtractMoney(quote.cost);
    session.alertNotification(toText(stageGains(category).phrase) + car.name + " for $" + numberText(quote.cost) +
                              ". Experience gained.");
    session.experience(nitrous ? kNitrousExperience : kStageExperience);
    if (category == EngineCategory::ForcedInduction) session.goals(GoalGroup::ForcedInduction);
    session.saveUser();
    return true;
}

}  // namespace career
