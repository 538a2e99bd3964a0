#pragma once

#include <array>
#include <optional>

#include "career/records/rim_set.h"
#include "career/tables/paint_areas.h"
#include "career/tables/sprung_children.h"

namespace career {

inline constexpr double kStockOverlayAlpha = 0.4;

/// The rotations of `tiresl` and `tiresr` in one view, in degrees clockwise.
struct Camber {
    double left = 0;
    double right = 0;

    bool operator==(const Camber&) const = default;
};

/// How a car looks: the design of an owned car, or of a model in tweak mode. A new one is stock, in red.
class PartsColours {
public:
    PartsColours();

    /// The full spray reads as the colour of the body panels, and sets all the bodywork.
    Rgb colour(PaintCategory category) const;
    void setColour(PaintCategory category, Rgb colour);

    /// The installed variant of one of `kVariantKinds`. Rims and tires are those of `wheels`, and are set there.
    int variant(PartCategory category) const;
    void setVariant(PartCategory category, int variant) { variants_[category] = variant; }

    bool operator==(const PartsColours&) const = default;

    /// Without a set the wheels stay as drawn.
    std::optional<RimSet> wheels;
    double tintAlpha = kStockOverlayAlpha;
    double glowAlpha = kStockOverlayAlpha;
    /// The y of each of `kSprungChildren`; a child without one stays where it is drawn.
    std::array<std::optional<double>, kSprungChildren.size()> heights;
    Camber frontCamber;
    Camber rearCamber;

private:
    EnumArray<PaintCategory, Rgb, kColouredAreas.size()> colours_;
    PerVariantKind<int> variants_ = PerVariantKind<int>::filled(kStockVariant);
};

}  // namespace career
