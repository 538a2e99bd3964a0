/*
 * Answers for a car's colours and variants, and redirects what has no entry of its own: the full
 * spray reads the body's colour, rims and tires read the wheel set.
 */
#include "career/records/parts_colours.h"

namespace career {

PartsColours::PartsColours() {
    for (const PaintArea& area : kColouredAreas) colours_[area.category] = area.stock;
}

Rgb PartsColours::colour(PaintCategory category) const {
    return colours_[category == PaintCategory::FullSpray ? PaintCategory::Body : category];
}

void PartsColours::setColour(PaintCategory category, Rgb colour) {
    for (const PaintArea& area : kColouredAreas) {
        // The loop runs on after a match, because the full spray covers several areas.
        if (paintArea(category).covers(area)) colours_[area.category] = colour;
    }
}

int PartsColours::variant(PartCategory category) const {
    if (category == PartCategory::Rims) return wheels ? wheels->rimStyle : kStockVariant;
    if (category == PartCategory::Tires) return wheels ? wheels->sideTire : kStockVariant;
    return variants_[category];
}

}  // namespace career
