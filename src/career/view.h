#pragma once

#include <array>
#include <string_view>

#include "career/enum_array.h"

namespace career {

/// The three drawings of a car, in the order in which a holder has them as children.
enum class View { Front, Side, Rear };
inline constexpr std::array kViews{View::Front, View::Side, View::Rear};

template <typename T>
using PerView = EnumArray<View, T, kViews.size()>;

inline constexpr PerView<std::string_view> kViewNames{{"front", "side", "rear"}};
inline constexpr PerView<std::string_view> kDecalLayers{{"decalsF", "decalsS", "decalsR"}};
inline constexpr PerView<std::string_view> kDecalMaskLayers{{"decalsMaskF", "decalsMaskS", "decalsMaskR"}};

}  // namespace career
