#pragma once

#include "career/records/parts_colours.h"
#include "career/storage/reader.h"

namespace career {

// A design has one layout in both stores, except for its wheels: a career car keeps a whole rim set in one entry, a
// design of tweak mode spreads the same figures over entries of their own.

QCborArray encodeCareerDesign(const PartsColours& design);
PartsColours decodeCareerDesign(const QCborValue& stored, Reader& in);

/// The tweak store keeps it under the model's tweak id, as decimal text.
QCborArray encodeTweakDesign(const PartsColours& design, int tweakId);
/// None if nothing is stored; also, with a line in the log, if the design is damaged or another model's.
std::optional<PartsColours> decodeTweakDesign(const QCborValue& stored, int tweakId);

}  // namespace career
