#pragma once

#include <QString>

namespace shell {

/// The loading tip for a draw from [0, 1). The first and the last come up half as often as the others.
QString tipFor(double chance);

}  // namespace shell
