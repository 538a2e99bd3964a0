#pragma once

namespace stage {

enum class Quality {
    Low,     ///< hard edges, and only bitmap pictures are smoothed
    Medium,  ///< soft edges; other rasters are smoothed only when turned
    High,
};

}  // namespace stage
