#pragma once

#include <QCborMap>

#include "career/records/car_spec.h"
#include "career/storage/reader.h"

namespace career {

QCborMap encode(const CarSpec& spec);
/// A figure that cannot be used is that of `stock`.
CarSpec decodeCarSpec(const QCborMap& stored, const CarSpec& stock, Reader& in);

/// A figure that a race can divide by, and that cannot overflow it.
inline constexpr Range kFigureRange{1e-3, 1e12};

}  // namespace career
