#pragma once

#include <vector>

#include "career/records/progress.h"

namespace workshop {

inline constexpr int kSceneCount = 12;

struct Scene {
    const char* name;
    /// The goal that unlocks it; the first scene needs none.
    std::optional<std::size_t> goal;
    /// How strongly its ground mirrors the car.
    double shine;
};

/// Scenes count from 1, like their drawings in assets/backgrounds.
const Scene& scene(int number);
/// The scenes that the player may show, in ascending order.
std::vector<int> getBackgrounds(const career::GoalProgress& goals);

}  // namespace workshop
