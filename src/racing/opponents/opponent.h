#pragma once

#include "base/random.h"
#include "racing/entrant.h"
#include "racing/race_card.h"

namespace racing {

/// The opponent of any race but practice: the roster's racer in a team race, else a random model with a random look.
Entrant loadRacer(const RaceCard& card, base::Random& random);

}  // namespace racing
