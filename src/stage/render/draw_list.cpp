/*
 * Mixes values into a 64-bit hash, and makes that of a blit, by which an unchanged list can be
 * recognised. Each value is mixed into the state left by the ones before, so order counts. The
 * raster's key stands in for its pixels.
 */
#include "stage/render/draw_list.h"

#include <bit>

namespace stage {

Hasher& Hasher::operator<<(std::uint64_t value) {
    // The SplitMix64 finaliser: every bit of the input reaches every bit of the state.
    std::uint64_t mixed = (state_ ^ value) + 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    state_ = mixed ^ (mixed >> 31);
    return *this;
}

Hasher& Hasher::operator<<(double value) {
    return *this << std::bit_cast<std::uint64_t>(value + 0.0);  // the sum turns -0 into 0
}

Hasher& Hasher::operator<<(const QRect& rect) {
    // A QPoint and a QSize are two 32-bit integers each, which is the 64 bits that the cast
    // requires.
    return *this << std::bit_cast<std::uint64_t>(rect.topLeft()) << std::bit_cast<std::uint64_t>(rect.size());
}

std::uint64_t Blit::hash() const {
    Hasher hasher;
    hasher << raster->key << bounds << alpha << std::uint64_t{blend} << std::uint64_t{smooth};
    hasher << transform.m11() << transform.m12() << transform.m21() << transform.m22() << transform.dx()
           << transform.dy();
    for (std::size_t i = 0; i < colour.offset.size(); ++i)
        hasher << double{colour.multiplier[i]} << double{colour.offset[i]};
    return hasher.value();
}

}  // namespace stage
