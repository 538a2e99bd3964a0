#pragma once

#include <cstddef>

namespace base {

/// The next place in a list for a `step` of 1, the one before for -1, going round at both ends.
constexpr std::size_t cycled(std::size_t place, int step, std::size_t count) {
    return (place + (step > 0 ? 1 : count - 1)) % count;
}

}  // namespace base
