#pragma once

#include "tweak/pages/page.h"

namespace tweak {

/// A few words about the game, and seven ways to reach its makers.
class InfoPage final : public Page {
public:
    explicit InfoPage(Visit& visit);
};

}  // namespace tweak
