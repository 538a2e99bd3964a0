#pragma once

#include <QRectF>

#include "career/view.h"

namespace cars {

using View = career::View;

/// Whether a drawing's art is worth keeping when the drawing is gone. A random opponent's is not.
enum class Reuse { Likely, Unlikely };

/// What every view measures, whatever is fitted.
inline constexpr QRectF kViewBox{0, 0, 810, 445};
/// A car is centred on this line in every view.
inline constexpr double kCentreX = 405;

constexpr double groundY(View view) {
    return view == View::Side ? 330 : 425;
}

}  // namespace cars
