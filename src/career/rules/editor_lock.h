#pragma once

#include "career/session.h"

namespace career {

inline constexpr Price kEditorPrice = coins(10);

/// Pays for the driver and passenger editor, or says why not. Gives whether it did. It does not save.
bool unlockEditor(Session& session);

}  // namespace career
