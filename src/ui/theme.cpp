#include "ui/theme.h"

namespace ui {

QColor mix(const QColor& from, const QColor& to, double amount) {
    const auto between = [amount](float a, float b) { return std::lerp(a, b, static_cast<float>(amount)); };
    return QColor::fromRgbF(between(from.redF(), to.redF()), between(from.greenF(), to.greenF()),
                            between(from.blueF(), to.blueF()), between(from.alphaF(), to.alphaF()));
}

QColor faded(QColor colour, double alpha) {
    colour.setAlphaF(colour.alphaF() * static_cast<float>(alpha));
    return colour;
}

stage::TextStyle headingStyle(double size, const QColor& colour) {
    stage::TextStyle style = tileStyle(size, colour).aligned(Qt::AlignLeft);
    style.lean = kLeanDegrees;
    // Dark letters stand on a bright plate, where a shadow would only smear them.
    if (colour.lightness() > 90) style.shadow = faded(kInk, 0.55);
    style.shadowOffset = {1, std::max(1.5, size / 18)};
    return style;
}

stage::TextStyle tileStyle(double size, const QColor& colour) {
    return {.family = "Bebas Neue",
            .size = size,
            .bold = true,
            .colour = colour,
            .align = Qt::AlignCenter,
            .tracking = size * 0.035,
            .capitals = true};
}

stage::TextStyle bodyStyle(double size, const QColor& colour) {
    return {.family = "Play", .size = size, .colour = colour};
}

stage::TextStyle boldStyle(double size, const QColor& colour) {
    return {.family = "Play", .size = size, .bold = true, .colour = colour};
}

stage::TextStyle captionStyle(double size, const QColor& colour) {
    return {.family = "Play", .size = size, .bold = true, .colour = colour, .tracking = 1.1, .capitals = true};
}

stage::TextStyle digitStyle(double size, const QColor& colour) {
    return {.family = "DSEG7 Classic",
            .size = size,
            .bold = true,
            .colour = colour,
            .align = Qt::AlignRight | Qt::AlignVCenter};
}

double textWidth(const QString& text, const stage::TextStyle& style) {
    constexpr QRectF kEndless{0, 0, 1e5, 1e5};
    return stage::Text({}, kEndless, style, text).textSize().width();
}

}  // namespace ui
