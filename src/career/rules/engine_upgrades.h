#pragma once

#include "career/session.h"

namespace career {

/// Whole numbers, in the units that the player chose.
struct EngineFigures {
    double power = 0;
    double torque = 0;
    double weight = 0;

    bool operator==(const EngineFigures&) const = default;
};

/// What the next stage of one category would do, and its price in dollars.
struct StageQuote {
    EngineFigures before;
    EngineFigures after;
    double cost = 0;
};

StageQuote quoteStage(const Profile& profile, const UserCar& car, EngineCategory category);

/// Buys the driven car's next stage, or its nitrous kit, and saves; or tells the player why not. The car gets the
/// figures that the stage changes as they were quoted, and keeps the others untouched.
bool buyStage(Session& session, EngineCategory category);

}  // namespace career
