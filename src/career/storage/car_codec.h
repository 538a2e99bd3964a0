#pragma once

#include "career/records/owned_car.h"
#include "career/storage/reader.h"

namespace career {

/// A slot's `UserCar` as stored, with its purchased parts inside; for null, the record of an empty slot.
QCborArray encodeUserCar(const OwnedCar* owned);
/// The car and its purchased parts, still in the stock design. None for an empty slot or an unknown model.
std::optional<OwnedCar> decodeUserCar(const QCborValue& stored, Reader& in);

}  // namespace career
