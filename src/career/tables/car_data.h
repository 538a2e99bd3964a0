#pragma once

#include "career/records/car_spec.h"

namespace career {

/// The catalogue of stock specifications. Opponents run on it; an owned car has a copy of its own.
struct CarData {
    /// Null for an id that is no model's.
    static const CarSpec* find(int modelId);
};

}  // namespace career
