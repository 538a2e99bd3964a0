/*
 * Keeps the table of scenes and picks out those that need no goal or whose goal has been awarded.
 */
#include "workshop/showoff/scenes.h"

namespace workshop {
namespace {

constexpr std::array<Scene, kSceneCount> kScenes{{
    {"Waterfront", std::nullopt, 0.3},
    {"Forest pass", 21, 0.08},
    {"Frozen lake", 22, 0.4},
    {"Wind tunnel", 23, 0.4},
    {"Volcano", 24, 0.1},
    {"Casino row", 25, 0.35},
    {"Airfield", 26, 0.2},
    {"School", 32, 0.1},
    {"Warehouse", 33, 0.2},
    {"Rooftop", 34, 0.2},
    {"Desert", 35, 0},
    {"Car meet", 36, 0.25},
}};

}  // namespace

// Number 1 reads the first entry; 0 or 13 makes at() throw instead of reading outside the table.
const Scene& scene(int number) {
    return kScenes.at(static_cast<std::size_t>(number - 1));
}

// Scene 1 has no goal, so the result is never empty and the screen can start at index 0.
std::vector<int> getBackgrounds(const career::GoalProgress& goals) {
    std::vector<int> backgrounds;
    for (int number = 1; number <= kSceneCount; ++number) {
        const auto goal = scene(number).goal;
        if (!goal || goals.awarded.test(*goal)) backgrounds.push_back(number);
    }
    return backgrounds;
}

}  // namespace workshop
