#pragma once

#include "ui/text_field.h"

/// What the wizard and the editor have in common: the portrait on the left, the controls on the right.
namespace driver {

inline constexpr QRectF kPortraitBox{24, 72, 400, 470};
inline constexpr QRectF kNamePlateBox{23, 542, 402, 80};
inline constexpr QRectF kMainActionBox{700, 560, 230, 58};

ui::TextField& addNameField(stage::Node& parent, std::string name, const QRectF& box);

}  // namespace driver
