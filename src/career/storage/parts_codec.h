#pragma once

#include "career/records/purchased_parts.h"
#include "career/storage/reader.h"

namespace career {

QCborArray encode(const RimSet& set);
/// None if a size is unusable.
std::optional<RimSet> decodeRimSet(const QCborValue& stored, Reader& in);

QCborArray encode(const std::vector<DecalRecord>& decals);

QCborArray encode(const PurchasedParts& parts);
/// Leaves out the entries that cannot be used.
PurchasedParts decodePurchasedParts(const QCborValue& stored, Reader& in);

}  // namespace career
