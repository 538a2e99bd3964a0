/*
 * Builds plain yellow sample decals that differ in place and in their last value.
 */
#pragma once

#include "career/records/decal_record.h"

namespace bench {

/// Five decals across one view of a car.
inline std::vector<career::DecalRecord> sampleDecals(career::View view) {
    constexpr int kDecals = 5;
    QImage picture(200, 120, QImage::Format_ARGB32);
    picture.fill(Qt::yellow);
    std::vector<career::DecalRecord> decals;
    decals.reserve(kDecals);
    for (int i = 0; i < kDecals; ++i) {
        // The x positions come out as 60, 180, 300, 420 and 540, the last value as 0, 5, 10, 15
        // and 20.
        decals.push_back(
            {career::decalPixels(picture), QPointF(60 + 120 * i, 190), picture.size(), view, 0.8, 5.0 * i});
    }
    return decals;
}

}  // namespace bench
