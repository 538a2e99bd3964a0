/*
 * Holds the building steps that the drawings share. Panels are added in the order of `kinds`, so a
 * later kind covers an earlier one.
 */
#include "cars/assembly/assembly.h"

#include "career/records/parts_colours.h"

namespace cars {

void addPanels(stage::Node& view, const ArtPtr& art, std::initializer_list<PartCategory> kinds) {
    for (const PartCategory kind : kinds) view.add<BodyPanel>(art, kind);
}

void addTint(stage::Node& view, const ArtPtr& art) {
    view.adopt(makePlainPart(art, PartCategory::Tint)).setAlpha(career::kStockOverlayAlpha);
}

// At 0.2 units a millimetre, a 400 mm rim gets radius 40; at 0.15 it would get 30 and is raised to
// 37.
WheelFit stockWheel(const Blueprint& car, double mm) {
    // Leaves every rim ten steps above the smallest that the shop allows.
    constexpr double kSmallestRimRadius = 37;
    return {.tyreRadius = car.tyreDiameter / 2 * mm,
            .rimRadius = std::max(kSmallestRimRadius, car.rimDiameter / 2 * mm),
            .stockDesign = car.rimDesign,
            .stockColour = car.rimColour,
            .offroad = car.offroad};
}

}  // namespace cars
