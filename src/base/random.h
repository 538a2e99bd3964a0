#pragma once

#include <cstdint>
#include <random>

namespace base {

/// The game's one source of chance. The same seed gives the same game with every standard library.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    /// Uniform in [0, 1).
    double unit() { return static_cast<double>(engine_()) / 4294967296.0; }
    /// Uniform in [low, high).
    double between(double low, double high) { return low + unit() * (high - low); }
    /// A whole number from `low` to `high`, both included.
    int pick(int low, int high) { return low + static_cast<int>(unit() * (high - low + 1)); }

private:
    std::mt19937 engine_;
};

}  // namespace base
