#pragma once

namespace stage {

enum class Quality {
    Low,     ///< hard edges, no smoothing
    Medium,  ///< soft edges; bitmaps are smoothed only when turned
    High,
};

}  // namespace stage
