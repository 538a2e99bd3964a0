/*
 * Turns a list of categories into carousel tiles and makes the carousel's own frame follow the
 * chosen tile, with a sound for each pick.
 */
#include "shell/bay/category_row.h"

#include <algorithm>

#include "career/numbers.h"

namespace shell {
namespace {

ui::CarouselSpec tilesOf(const std::string& prefix, const std::vector<Category>& categories) {
    ui::CarouselSpec spec;
    for (const Category& category : categories) {
        spec.entries.push_back({prefix + std::string(category.key), career::toText(category.caption), category.icon});
    }
    return spec;
}

}  // namespace

Category categoryOf(const career::PartKind& kind) {
    // Frames count from 1, so a category of value 0 gets frame 1.
    return {kind.key, kind.caption, static_cast<int>(kind.category) + 1};
}

CategoryRow::CategoryRow(std::string indicator, GameRoot& root, const std::string& prefix,
                         const std::vector<Category>& categories)
    : Carousel(std::move(indicator), tilesOf(prefix, categories)) {
    // Takes the highest frame and not the number of tiles, since tiles may share a frame. The list
    // must not be empty, as the maximum of nothing is undefined.
    setFrameCount(std::ranges::max(categories, {}, &Category::frame).frame);
    // Keeps its own copy of the list, because the caller's may be gone by the time a tile is
    // picked.
    picked.listen([this, &root, categories](int index) {
        root.play(Sound::Part);
        gotoFrame(categories.at(static_cast<std::size_t>(index)).frame);
    });
}

}  // namespace shell
