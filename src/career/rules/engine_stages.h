#pragma once

#include <array>
#include <span>
#include <string_view>

#include "career/records/user_car.h"

namespace career {

struct StageGain {
    EngineCategory category;
    std::string_view key;  ///< its button is "shop_engine_" + key
    double gain;           ///< a stage multiplies power and torque by it; for the weight, what is above 1 comes off
    double basePrice;
    std::string_view phrase;  ///< begins the alert of a purchase; the car's name follows
};

/// Every upgrade, in the order of `EngineCategory`.
inline constexpr std::array<StageGain, 11> kStageGains{{
    {EngineCategory::TuneUp, "tuneup", 1.01, 400, "You have just tuned up the engine on your "},
    {EngineCategory::Intake, "intake", 1.02, 500, "You have just upgraded the intake on your "},
    {EngineCategory::Cpu, "cpu", 1.01, 400, "You have just tweaked with the ECU settings on your "},
    {EngineCategory::Exhaust, "exhaust", 1.025, 600, "You have just increased airflow in your exhaust system on your "},
    {EngineCategory::Fuel, "fuel", 1.02, 500, "You have just upgraded the fuel delivery system in your "},
    {EngineCategory::Cooling, "cooling", 1.02, 600, "You have just upgraded the cooling system for your "},
    {EngineCategory::ForcedInduction, "forcedinduction", 1.04, 1000,
     "You have just installed a forced induction system on your "},
    {EngineCategory::Internals, "internals", 1.025, 700, "You have just upgraded the internals of the engine on your "},
    {EngineCategory::Clutch, "clutch", 1.015, 600, "You have just upgraded transmission components on your "},
    {EngineCategory::Weight, "weight", 1.005, 400, "You have just reduced the weight of your "},
    {EngineCategory::Nitrous, "nos", 1, 2000, "You have just installed a nitrous oxide system on your "},
}};

/// The ten upgrades that come in stages: all but nitrous.
inline constexpr auto kStagedUpgrades = std::span(kStageGains).first<indexOf(EngineCategory::Nitrous)>();

constexpr const StageGain& stageGains(EngineCategory category) {
    return kStageGains[indexOf(category)];
}

/// What the next stage costs, in dollars, for a car that has `stagesBought`.
double stagePrice(EngineCategory category, int stagesBought);
/// What all of a car's engine upgrades cost, in dollars.
double getPartsValue(const UserCar& car);

}  // namespace career
