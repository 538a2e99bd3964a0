#pragma once

#include <QRectF>

namespace workshop {

/// Where the gears panel and the dyno panel take turns. The car stands to the right of it.
inline constexpr QRectF kTuningPanel{12, 116, 520, 460};

}  // namespace workshop
