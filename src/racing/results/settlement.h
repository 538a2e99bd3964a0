#pragma once

#include "career/session.h"
#include "racing/race_card.h"

namespace racing {

/// Numbered as the frames of the results panel.
enum class Outcome { Won = 1, Lost, Practised };

Outcome outcomeOf(const RaceCard& card, const RaceResult& result);

/// The dollars that winning the race pays.
double prizeOf(const RaceCard& card);

/// Takes the fuel, pays or collects the money, counts the race and moves the player up the roster or the spots.
/// Only a level-up and the won introduction are saved at once.
void settleRace(career::Session& session, const RaceCard& card, Outcome outcome);

}  // namespace racing
