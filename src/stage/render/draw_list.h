#pragma once

#include <memory>
#include <vector>

#include "stage/colour_transform.h"
#include "stage/picture.h"

namespace stage {

struct Raster;

/// One step of painting: a raster blended into the target.
struct Blit {
    std::shared_ptr<Raster> raster;
    QTransform transform;  ///< from the raster's space to the target's pixels
    QRect bounds;          ///< the target's pixels that it may touch
    ColourTransform colour;
    double alpha = 1;
    QPainter::CompositionMode blend = QPainter::CompositionMode_SourceOver;
    bool smooth = true;

    /// Equal for two blits that paint the same pixels.
    std::uint64_t hash() const;
};

/// The tree as a flat list of blits, bottom first.
using DrawList = std::vector<Blit>;

/// Pixels to be blended, described by what they are made of: a picture at a scale, or a layer of other blits.
struct Raster {
    /// Equal for two rasters with the same pixels, so that caches need no invalidation.
    std::uint64_t key = 0;
    QRect rect;  ///< where the pixels lie in the raster's space

    PicturePtr picture;
    QSizeF scale;
    bool antialiased = true;

    DrawList layer;

    QImage image;  ///< null until it is needed
};

/// Folds values into a 64-bit hash.
class Hasher {
public:
    Hasher& operator<<(std::uint64_t value);
    Hasher& operator<<(double value);
    Hasher& operator<<(const QRect& rect);
    std::uint64_t value() const { return state_; }

private:
    std::uint64_t state_ = 0;
};

}  // namespace stage
