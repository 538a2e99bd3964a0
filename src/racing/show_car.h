#pragma once

#include "racing/entrant.h"

namespace racing {

/// The company's orange roadster, which a new player borrows for the first race.
Entrant showCar();

}  // namespace racing
