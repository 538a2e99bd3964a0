/*
 * Keeps finished rasters by key and dates each with the number of the current paint. A paint looks
 * rasters up with find and stores new ones with insert; trim then ends it by moving the number on.
 * The other two clean-ups compare entries with that number.
 */
#include "stage/render/raster_cache.h"

namespace stage {

RasterCache& RasterCache::shared() {
    static RasterCache cache;
    return cache;
}

QImage RasterCache::find(std::uint64_t key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return {};
    found->second.lastUse = paint_;
    return found->second.image;
}

void RasterCache::insert(const Raster& raster) {
    entries_[raster.key] = {raster.image, raster.picture, paint_};
    grown_ = true;
}

void RasterCache::trim() {
    const std::int64_t paint = paint_++;
    // Without an insert since the last trim the total cannot have grown, so the scan is skipped.
    if (!std::exchange(grown_, false)) return;
    std::erase_if(entries_, [](const auto& entry) { return entry.second.picture.expired(); });

    qsizetype bytes = 0;
    std::vector<std::pair<std::int64_t, std::uint64_t>> unused;
    for (const auto& [key, entry] : entries_) {
        bytes += entry.image.sizeInBytes();
        if (entry.lastUse < paint) unused.emplace_back(entry.lastUse, key);
    }
    if (bytes <= kLimitBytes) return;

    // Pairs sort by last use first. Rasters of the paint just ended are not listed, so the total
    // may stay over the limit.
    std::ranges::sort(unused);
    for (auto oldest = unused.begin(); oldest != unused.end() && bytes > kLimitBytes; ++oldest) {
        bytes -= entries_.extract(oldest->second).mapped().image.sizeInBytes();
    }
}

void RasterCache::dropUnused() {
    // trim has already moved the number on: after paint 7 it is 8, and entries below 7 go.
    std::erase_if(entries_, [this](const auto& entry) { return entry.second.lastUse < paint_ - 1; });
}

void RasterCache::keepingNothingOf(const std::function<void()>& work) {
    const std::int64_t first = paint_;
    work();
    std::erase_if(entries_, [first](const auto& entry) { return entry.second.lastUse >= first; });
}

}  // namespace stage
