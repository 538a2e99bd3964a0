#pragma once

#include <chrono>

namespace base {

/// A moment or a span on the game's clock. Fractional, since a frame lasts 33 1/3 ms.
using Millis = std::chrono::duration<double, std::milli>;

}  // namespace base

using namespace std::chrono_literals;
