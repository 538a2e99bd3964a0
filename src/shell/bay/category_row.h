#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "career/tables/part_kinds.h"
#include "shell/game_root.h"
#include "ui/carousel.h"

namespace shell {

/// One tile of a `CategoryRow`.
struct Category {
    std::string_view key;  ///< ends the tile's name
    std::string_view caption;
    int frame;  ///< the indicator's frame while it is chosen
    std::string_view icon = key;
};

Category categoryOf(const career::PartKind& kind);

/// The carousel of a shop or the workshop. It plays the category sound, and is its own indicator: its frame is that of
/// the chosen category, already when `picked` tells the screen. The first category is chosen at the start.
class CategoryRow : public ui::Carousel {
public:
    CategoryRow(std::string indicator, GameRoot& root, const std::string& prefix,
                const std::vector<Category>& categories);
};

}  // namespace shell
