#pragma once

#include "career/tables/part_kinds.h"
#include "cars/blueprint/blueprint.h"
#include "cars/paint/geometry.h"

namespace cars {

using career::PartCategory;

/// Shapes of one material, in the frame of their part.
struct Piece {
    QString material;
    QString shapes;
};

/// One variant of a body part, for any model. assets/parts/README.md explains the files.
struct Design {
    QString name;
    career::PerView<std::vector<Piece>> pieces;
    /// The model's own grilles, lamps and trim stay on the part.
    bool keepsStock = false;
    /// Where a bumper carries the plate and the tailpipes; empty leaves them where the model has them.
    Keys plate;
    Keys outlets;
};

/// Only for the panels: lamps, tint, wheels and seats are drawn by code.
int designCount(PartCategory kind, const Blueprint& car);
/// Variant 1 is the model's own.
const Design& design(PartCategory kind, const Blueprint& car, int variant);

}  // namespace cars
