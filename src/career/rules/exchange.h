#pragma once

#include "career/session.h"

namespace career {

inline constexpr double kCashPerCoin = 1000;

/// Buys one coin and saves, or tells the player how much cash is missing. Gives whether it did.
bool exchangeCashForCoin(Session& session);

}  // namespace career
