/*
 * Builds the repeated shapes, arcs and turned-metal brush that the wheel sketches share, all of
 * them about the origin.
 */
#include "cars/wheels/wheel_art.h"

namespace cars {

Path around(const Path& shape, int count) {
    Path all;
    all.setFillRule(Qt::WindingFill);
    for (int i = 0; i < count; ++i) all.addPath(QTransform().rotate(360.0 * i / count).map(shape));
    return all;
}

Line arc(double radius, double from, double to) {
    constexpr int kSteps = 16;
    Line line;
    for (int step = 0; step <= kSteps; ++step) line << polar(radius, mix(from, to, 1.0 * step / kSteps));
    return line;
}

QBrush spun(const QColor& dark, const QColor& middle, const QColor& bright, double light) {
    // A conical gradient counts anticlockwise from three o'clock, while `light` runs clockwise
    // from the top: a light at 90 becomes 0.
    QConicalGradient gradient({}, 90 - light);
    for (const double half : {0.0, 0.5}) {
        gradient.setColorAt(half, bright);
        gradient.setColorAt(half + 0.11, middle);
        gradient.setColorAt(half + 0.25, dark);
        gradient.setColorAt(half + 0.39, middle);
    }
    gradient.setColorAt(1, bright);
    return gradient;
}

}  // namespace cars
