#pragma once

#include <span>
#include <vector>

#include <QPainterPath>
#include <QPolygonF>

/// Curves from key points, and the questions that parts ask of them.
namespace cars {

using Point = QPointF;
/// Curves are kept as polylines: boolean operations would flatten real curves far more coarsely.
using Line = QPolygonF;
using Lines = QList<Line>;
using Path = QPainterPath;

/// The radius of a key that the curve flows through.
inline constexpr double kFlow = -1;

/// A corner that is rounded over `radius`.
struct Key {
    double x = 0;
    double y = 0;
    double radius = 0;
};
using Keys = std::vector<Key>;

/// Reads "r30 10,20 40,50~ 70,20,90": a default radius, a corner, a flowing point, a corner with its own radius.
Keys parseKeys(QStringView text, double radius = 12);
Line closedCurve(const Keys& keys);
Line openCurve(const Keys& keys);

inline double mix(double from, double to, double t) {
    return from + (to - from) * t;
}
/// Rises smoothly from 0 to 1 as `value` goes from `from` to `to`.
inline double ease(double from, double to, double value) {
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}
/// Interpolates through (input, output) pairs in ascending order, and stays level beyond them.
double ramp(std::span<const Point> stops, double value);
inline double ramp(std::initializer_list<Point> stops, double value) {
    return ramp(std::span(stops.begin(), stops.size()), value);
}

double length(Point vector);
Point unit(Point vector);
/// Degrees run clockwise from straight up.
Point polar(double radius, double degrees);

Line oval(Point centre, double radiusX, double radiusY);
/// The line with its first point repeated at the end.
Line looped(Line line);
Line reversed(Line line);
/// Scaled about the centre of its bounds.
Line scaled(const Line& line, double scaleX, double scaleY);
Line mirrored(const Line& line, double axisX);
/// With the points left out that lie within `tolerance` of the rest.
Line simplified(const Line& line, double tolerance);

Path stroke(const Line& line);
Path segment(Point from, Point to);
Path area(const Line& line);
Path area(const Lines& lines);
Path disc(Point centre, double radius);
Path box(const QRectF& rect, double radius = 0);
/// A box for cutting with: a true rectangle takes a shortcut in Qt that leaves stray edges across holes.
Path slab(double left, double top, double right, double bottom);
/// Everything above, or below, an open line.
Path above(const Line& line);
Path below(const Line& line);
/// The area that a pen with round ends covers along a line.
Path thickened(const Line& line, double width);

struct Range {
    double low = 0;
    double high = 0;

    double mid() const { return (low + high) / 2; }
    double size() const { return high - low; }
};
/// Where an upright line meets `line`; `x` is held to the line's extent.
Range crossY(const Line& line, double x);
Range crossX(const Line& line, double y);
Point nearest(Point from, Point to, Point point);
double distance(const Line& line, Point point);

}  // namespace cars
