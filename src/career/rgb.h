#pragma once

#include <algorithm>

#include <QColor>

namespace career {

/// A flat colour; each channel runs from 0 to 255.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    /// This colour with `amount` taken off every channel, stopping at black.
    constexpr Rgb darker(int amount) const {
        return {std::max(red - amount, 0), std::max(green - amount, 0), std::max(blue - amount, 0)};
    }
    QColor toColor() const { return {red, green, blue}; }
    bool operator==(const Rgb&) const = default;
};

}  // namespace career
