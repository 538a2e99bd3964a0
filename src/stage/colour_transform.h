#pragma once

#include <array>

#include <QColor>
#include <QImage>

namespace stage {

/// Recolours a drawing: each channel becomes channel x multiplier + offset. Opacity is kept.
struct ColourTransform {
    std::array<float, 3> multiplier{1, 1, 1};
    std::array<float, 3> offset{0, 0, 0};  ///< 0 to 255

    /// Every pixel takes this colour. Channels are held to 0..255.
    static ColourTransform flat(double red, double green, double blue);
    static ColourTransform flat(const QColor& colour) { return flat(colour.red(), colour.green(), colour.blue()); }
    /// Multiplies by `colour`, as coloured light does.
    static ColourTransform lit(const QColor& colour);
    /// Moves every pixel towards `colour` by `amount`, 0 to 1.
    static ColourTransform towards(const QColor& colour, double amount);

    bool operator==(const ColourTransform&) const = default;
    bool isIdentity() const { return *this == ColourTransform{}; }
    bool isFlat() const { return multiplier == std::array<float, 3>{}; }
    /// This transform followed by `outer`.
    ColourTransform then(const ColourTransform& outer) const;
    /// The `area` of a premultiplied image, recoloured.
    QImage apply(const QImage& source, const QRect& area) const;
};

}  // namespace stage
