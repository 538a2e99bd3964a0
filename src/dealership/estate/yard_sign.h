#pragma once

#include "stage/node.h"

namespace dealership {

/// The agent's `sign` on its post, with its origin on the ground: frame 1 for sale, frame 2 sold.
std::unique_ptr<stage::Node> makeYardSign();

}  // namespace dealership
