#pragma once

#include "stage/picture.h"

namespace workshop {

/// Of both animations: one at rest and four in motion.
inline constexpr int kRollFrames = 5;

/// A knurled drum in its pit, with the top of the drum on the origin.
stage::PicturePtr rollerPicture(int frame);
/// What hides a tire's tread while it spins.
stage::PicturePtr treadBlurPicture(const QRectF& tread, int frame);

}  // namespace workshop
