/*
 * Looks up car models by either of their two ids, and lists those with a tweak id.
 */
#include "career/tables/car_models.h"

#include <algorithm>
#include <vector>

namespace career {

const CarModel* findModel(int id) {
    const auto* found = std::ranges::find(kCarModels, id, &CarModel::id);
    return found == kCarModels.end() ? nullptr : found;
}

const CarModel* findTweakModel(int tweakId) {
    const auto models = tweakModels();
    const auto found = std::ranges::find(models, tweakId, &CarModel::tweakId);
    return found == models.end() ? nullptr : *found;
}

std::span<const CarModel* const> tweakModels() {
    // Built once, on the first call. The pointers lead into the constexpr table, so the returned
    // span stays valid while the program runs.
    static const auto models = [] {
        std::vector<const CarModel*> list;
        for (const CarModel& model : kCarModels) {
            if (model.tweakId != 0) list.push_back(&model);
        }
        std::ranges::sort(list, {}, &CarModel::tweakId);
        return list;
    }();
    return models;
}

}  // namespace career
