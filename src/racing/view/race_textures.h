#pragma once

#include "stage/sprites/texture.h"

/// Whatever moves in the race is drawn beforehand, at `scale` pixels a unit, so that a frame only blends bitmaps.
namespace racing {

/// A side drawing under the night sky and on the wet road, with its wheels at four angles. They end where they began.
std::vector<stage::Texture> carTextures(stage::Node& drawing, double scale);
/// A drawing of the roadside, smeared sideways by each of `blurs`, in units. Its two ends must match.
/// It may run on any thread.
std::vector<stage::Texture> roadsideTextures(const stage::Picture& drawing, std::span<const double> blurs,
                                             double scale);

}  // namespace racing
