#pragma once

#include "career/records/tracker.h"
#include "shell/game_root.h"
#include "ui/dialog.h"

namespace shell {

/// Asks for a rating in the platform's store. It stays, across screens, until it is answered.
class RatePrompt : public ui::Dialog {
public:
    RatePrompt(GameRoot& root, career::Tracker& tracker);
};

}  // namespace shell
