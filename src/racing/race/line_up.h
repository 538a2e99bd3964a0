#pragma once

#include "base/random.h"
#include "career/career.h"
#include "racing/entrant.h"
#include "racing/race_card.h"

namespace racing {

/// The cars on the starting line.
struct LineUp {
    Entrant player;
    std::optional<Entrant> opponent;  ///< none in practice
};

/// The player races the driven car as it is tuned; the show car in the introduction, and whenever none is driven.
LineUp lineUp(const RaceCard& card, const career::Career& career, base::Random& random);

}  // namespace racing
