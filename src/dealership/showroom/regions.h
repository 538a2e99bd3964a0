#pragma once

#include "career/tables/dealers.h"
#include "shell/screen_id.h"

namespace dealership {

inline constexpr auto kDealerIndicator = "current_dealership";

/// How a regional dealer is reached and announced.
struct Region {
    career::Dealer dealer;
    shell::ScreenId screen;
    int mark;
    const char* title;
};

/// In the order of their menu.
inline constexpr std::array kRegions{
    Region{career::Dealer::American, shell::ScreenId::American, 2, "American"},
    Region{career::Dealer::Japanese, shell::ScreenId::Japanese, 3, "Japanese"},
    Region{career::Dealer::Korean, shell::ScreenId::Korean, 4, "Korean"},
    Region{career::Dealer::French, shell::ScreenId::French, 5, "French"},
    Region{career::Dealer::German, shell::ScreenId::German, 6, "German"},
    Region{career::Dealer::British, shell::ScreenId::British, 7, "British"},
};

}  // namespace dealership
