#include "stage/colour_transform.h"

namespace stage {
namespace {

float channel(double value) {
    return static_cast<float>(value > 0 ? std::min(value, 255.0) : 0.0);
}

template <typename Recolour>
QImage mapPixels(const QImage& source, const QRect& area, Recolour recolour) {
    QImage result(area.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < area.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(area.y() + y)) + area.x();
        std::transform(from, from + area.width(), reinterpret_cast<QRgb*>(result.scanLine(y)), recolour);
    }
    return result;
}

}  // namespace

ColourTransform ColourTransform::flat(double red, double green, double blue) {
    return {{0, 0, 0}, {channel(red), channel(green), channel(blue)}};
}

ColourTransform ColourTransform::lit(const QColor& colour) {
    return {{colour.redF(), colour.greenF(), colour.blueF()}, {0, 0, 0}};
}

ColourTransform ColourTransform::towards(const QColor& colour, double amount) {
    const auto kept = static_cast<float>(1 - amount);
    return {{kept, kept, kept},
            {channel(colour.red() * amount), channel(colour.green() * amount), channel(colour.blue() * amount)}};
}

ColourTransform ColourTransform::then(const ColourTransform& outer) const {
    ColourTransform both;
    for (std::size_t i = 0; i < multiplier.size(); ++i) {
        both.multiplier[i] = multiplier[i] * outer.multiplier[i];
        both.offset[i] = offset[i] * outer.multiplier[i] + outer.offset[i];
    }
    return both;
}

QImage ColourTransform::apply(const QImage& source, const QRect& area) const {
    if (isFlat()) {
        const auto level = [&](std::size_t i) { return qRound(channel(offset[i])); };
        std::array<QRgb, 256> byAlpha{};
        for (int alpha = 0; alpha < 256; ++alpha) {
            byAlpha[alpha] = qPremultiply(qRgba(level(0), level(1), level(2), alpha));
        }
        return mapPixels(source, area, [&](QRgb pixel) { return byAlpha[qAlpha(pixel)]; });
    }

    // In 16.16 fixed point, on premultiplied values: the offset is scaled by the pixel's opacity.
    std::array<int, 3> times{};
    std::array<int, 3> plus{};
    for (std::size_t i = 0; i < times.size(); ++i) {
        times[i] = qRound(multiplier[i] * 65536);
        plus[i] = qRound(offset[i] * 65536 / 255);
    }
    return mapPixels(source, area, [&](QRgb pixel) {
        const int alpha = qAlpha(pixel);
        const auto mix = [&](int value, std::size_t i) {
            return std::clamp((value * times[i] + alpha * plus[i] + 32768) >> 16, 0, alpha);
        };
        return qRgba(mix(qRed(pixel), 0), mix(qGreen(pixel), 1), mix(qBlue(pixel), 2), alpha);
    });
}

}  // namespace stage
