#pragma once

#include "career/records/character_record.h"
#include "racing/opponents/racer_look.h"

namespace racing {

/// One of the sixty racers of the six teams.
struct RacerRecord {
    std::string_view name;
    career::Gender gender;
    int modelId;
    // What a look under the hood tells. The race uses the model's own figures.
    int weight;
    std::optional<int> hp;  ///< none for a leader, who claims as much as the player has
    RacerLook look;
};

/// Racers count from 1.
const RacerRecord& racerRecord(int racer);

}  // namespace racing
