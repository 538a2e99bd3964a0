#include "cars/paint/brushes.h"

namespace cars {

QColor rgb(QRgb colour, double alpha) {
    QColor result(colour);
    result.setAlphaF(static_cast<float>(alpha));
    return result;
}

QColor white(double alpha) {
    return rgb(0xffffff, alpha);
}

QColor black(double alpha) {
    return rgb(0x000000, alpha);
}

QBrush linear(QPointF from, QPointF to, const QGradientStops& stops) {
    QLinearGradient gradient(from, to);
    gradient.setStops(stops);
    return gradient;
}

QBrush radial(QPointF centre, double radius, const QGradientStops& stops) {
    QRadialGradient gradient(centre, radius);
    gradient.setStops(stops);
    return gradient;
}

QBrush elliptic(QPointF centre, double radiusX, double radiusY, const QGradientStops& stops) {
    QBrush brush = radial({}, 1, stops);
    brush.setTransform(QTransform(radiusX, 0, 0, radiusY, centre.x(), centre.y()));
    return brush;
}

QBrush downward(const QRectF& rect, const QGradientStops& stops) {
    return linear(rect.topLeft(), rect.bottomLeft(), stops);
}

QBrush chrome(const QRectF& rect) {
    return downward(
        rect,
        {{0, rgb(0xffffff)}, {0.42, rgb(0xb9c4cf)}, {0.52, rgb(0x3d444d)}, {0.72, rgb(0x8d969f)}, {1, rgb(0xe8edf2)}});
}

}  // namespace cars
