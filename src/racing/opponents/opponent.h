#pragma once

#include "base/random.h"
#include "racing/entrant.h"
#include "racing/race_card.h"

namespace racing {

/// The car of a racer of the roster, 1 to 60.
Entrant loadRacer(int racer);

/// The opponent of any race but practice: the roster's racer in a team race, else a random model with a random look.
Entrant loadRacer(const RaceCard& card, base::Random& random);

}  // namespace racing
