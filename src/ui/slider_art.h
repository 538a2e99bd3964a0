#pragma once

#include "stage/picture.h"

namespace ui {

// A level slider. Tracks run from the origin along x; knobs are centred on theirs.
inline constexpr QSizeF kKnobSize{24, 30};
stage::PicturePtr trackPicture(double length);
stage::PicturePtr trackFillPicture(double length, const QColor& colour);
stage::PicturePtr knobPicture(const QColor& colour);

// An upright slider, drawn lying down like the level one.
inline constexpr QSizeF kThumbSize{56, 26};
stage::PicturePtr railPicture(double length);
stage::PicturePtr thumbPicture(const QColor& colour);

}  // namespace ui
