#pragma once

#include <algorithm>
#include <vector>

#include "career/records/decal_record.h"
#include "career/records/rim_set.h"
#include "career/tables/part_kinds.h"

namespace career {

/// Everything bought for one car, each list in the order of purchase. A new one owns the stock variants.
struct PurchasedParts {
    PurchasedParts() {
        variants[PartCategory::Rims].clear();
        variants[PartCategory::Tires].clear();
    }

    bool owns(PartCategory category, int variant) const { return std::ranges::count(variants[category], variant) > 0; }
    bool operator==(const PurchasedParts&) const = default;

    /// Empty for rims and tires, which are owned as `rimSets`.
    PerVariantKind<std::vector<int>> variants = PerVariantKind<std::vector<int>>::filled({kStockVariant});
    std::vector<RimSet> rimSets;
    std::vector<DecalRecord> decals;
};

}  // namespace career
