#pragma once

#include <functional>
#include <unordered_map>

#include "stage/render/draw_list.h"

namespace stage {

/// The rasterised pictures, shared by everything that paints. The longest unused go when it is full.
class RasterCache {
public:
    static constexpr qsizetype kLimitBytes = qsizetype{64} << 20;

    static RasterCache& shared();

    /// Null if it is not there. A raster that is found counts as used.
    QImage find(std::uint64_t key);
    void insert(const Raster& raster);
    /// Ends a paint: drops rasters of pictures that are gone and, over the limit, those that this paint did not use.
    void trim();
    /// Between paints: drops all that the latest one did not use.
    void dropUnused();
    /// Runs `work`, and keeps none of the rasters that its paints use.
    void keepingNothingOf(const std::function<void()>& work);

private:
    struct Entry {
        QImage image;
        std::weak_ptr<const Picture> picture;
        std::int64_t lastUse = 0;
    };

    std::unordered_map<std::uint64_t, Entry> entries_;
    std::int64_t paint_ = 0;
    bool grown_ = false;
};

}  // namespace stage
