#pragma once

#include "tweak/steps/step.h"

namespace tweak {

enum class PageId { Showoff, ReactionTime, GasFillUp, PigeonPlop, Info };

/// Step 4: the way to the show-off, the three games and the info page.
class PlayStep final : public Step {
public:
    explicit PlayStep(Visit& visit);

    base::Signal<PageId> pagePicked;
};

}  // namespace tweak
