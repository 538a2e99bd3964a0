#pragma once

#include "career/session.h"

/// One share a day earns a coin. Days are told apart by their number in the month alone.
namespace career {

/// Whether that day's share is still to be had; if not, the player is told.
bool mayShare(const Session& session, int day);
/// It does not save.
void rewardShare(Session& session, int day);

}  // namespace career
