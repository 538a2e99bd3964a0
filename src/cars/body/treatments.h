#pragma once

#include "cars/body/coachwork.h"

namespace cars {

/// Pieces of a design that take their shape from the car instead of from key points: a carbon skin, an arch flare.
/// Returns false if the piece names none of them.
bool applyTreatment(Part& part, const Coachwork& coach, PartCategory kind, const Piece& piece);

/// What a model has around its wheels from the factory: plastic cladding, or the mudguards of a hot rod.
void addArchTrim(Part& part, const Coachwork& coach, PartCategory kind);

/// Forms the metal of a kit's apron, which hangs straight down and flares at the hem.
void formApron(Part& part, const Body& body, const QRectF& apron);

}  // namespace cars
