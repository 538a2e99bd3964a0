#pragma once

#include <QBrush>

namespace cars {

QColor rgb(QRgb colour, double alpha = 1);
QColor white(double alpha);
QColor black(double alpha);

QBrush linear(QPointF from, QPointF to, const QGradientStops& stops);
QBrush radial(QPointF centre, double radius, const QGradientStops& stops);
/// A radial gradient squeezed into an ellipse.
QBrush elliptic(QPointF centre, double radiusX, double radiusY, const QGradientStops& stops);
/// From the top of `rect` to its bottom.
QBrush downward(const QRectF& rect, const QGradientStops& stops);
/// Polished metal: sky above a hard horizon, ground below.
QBrush chrome(const QRectF& rect);

}  // namespace cars
