#include "cars/paint/geometry.h"

#include <limits>

#include <QtMath>

namespace cars {
namespace {

constexpr double kFar = 600;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

Path sweptBy(Line line, double reach) {
    if (line.isEmpty()) return {};
    line << line.last() + Point(0, reach) << line.first() + Point(0, reach);
    return area(line);
}

/// The span of `across` at the places where `along` equals `at`.
template <typename Along, typename Across>
Range crossing(const Line& line, double at, Along along, Across across) {
    if (line.isEmpty()) return {};
    const Point first = *std::ranges::min_element(line, {}, along);
    const Point last = *std::ranges::max_element(line, {}, along);
    at = std::max(along(first) + 0.01, std::min(at, along(last) - 0.01));
    Range range{kInfinity, -kInfinity};
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const Point from = line[i];
        const Point to = line[i + 1];
        if ((along(from) < at) == (along(to) < at)) continue;
        const double met = mix(across(from), across(to), (at - along(from)) / (along(to) - along(from)));
        range = {std::min(range.low, met), std::max(range.high, met)};
    }
    return range.low <= range.high ? range : Range{across(first), across(first)};
}

constexpr auto kXOf = [](Point point) { return point.x(); };
constexpr auto kYOf = [](Point point) { return point.y(); };

/// Appends the points after `first`, up to `last`, that matter.
void keepCorners(const Line& line, qsizetype first, qsizetype last, double tolerance, Line& kept) {
    qsizetype farthest = first;
    double worst = tolerance;
    for (qsizetype i = first + 1; i < last; ++i) {
        const double error = length(line[i] - nearest(line[first], line[last], line[i]));
        if (error <= worst) continue;
        worst = error;
        farthest = i;
    }
    if (farthest == first) return kept.append(line[last]);
    keepCorners(line, first, farthest, tolerance, kept);
    keepCorners(line, farthest, last, tolerance, kept);
}

}  // namespace

double ramp(std::span<const Point> stops, double value) {
    if (value <= stops.front().x()) return stops.front().y();
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const Point from = stops[i - 1];
        const Point to = stops[i];
        if (value <= to.x()) return mix(from.y(), to.y(), (value - from.x()) / (to.x() - from.x()));
    }
    return stops.back().y();
}

double length(Point vector) {
    return std::sqrt(Point::dotProduct(vector, vector));
}

Point unit(Point vector) {
    return vector / std::max(length(vector), 1e-9);
}

Point polar(double radius, double degrees) {
    const double angle = qDegreesToRadians(degrees);
    return radius * Point(std::sin(angle), -std::cos(angle));
}

Line oval(Point centre, double radiusX, double radiusY) {
    Line line;
    for (int degrees = 0; degrees < 360; degrees += 6) {
        const Point way = polar(1, degrees);
        line << centre + Point(way.x() * radiusX, way.y() * radiusY);
    }
    return line;
}

Line looped(Line line) {
    if (!line.isEmpty()) line << line.first();
    return line;
}

Line reversed(Line line) {
    std::ranges::reverse(line);
    return line;
}

Line scaled(const Line& line, double scaleX, double scaleY) {
    const Point centre = line.boundingRect().center();
    return QTransform(scaleX, 0, 0, scaleY, centre.x() * (1 - scaleX), centre.y() * (1 - scaleY)).map(line);
}

Line mirrored(const Line& line, double axisX) {
    return QTransform(-1, 0, 0, 1, 2 * axisX, 0).map(line);
}

Line simplified(const Line& line, double tolerance) {
    if (line.size() < 3) return line;
    Line kept{line.first()};
    keepCorners(line, 0, line.size() - 1, tolerance, kept);
    return kept;
}

Path stroke(const Line& line) {
    Path path;
    path.addPolygon(line);
    return path;
}

Path segment(Point from, Point to) {
    return stroke(Line{from, to});
}

Path area(const Line& line) {
    Path path = stroke(line);
    path.closeSubpath();
    return path;
}

Path area(const Lines& lines) {
    Path path;
    for (const Line& line : lines) path.addPath(area(line));
    return path;
}

Path disc(Point centre, double radius) {
    Path path;
    path.addEllipse(centre, radius, radius);
    return path;
}

Path box(const QRectF& rect, double radius) {
    Path path;
    path.addRoundedRect(rect.normalized(), radius, radius);
    return path;
}

Path slab(double left, double top, double right, double bottom) {
    return area(Line{{left, top}, {right, top}, {right + 0.01, bottom}, {left, bottom}});
}

Path above(const Line& line) {
    return sweptBy(line, -kFar);
}

Path below(const Line& line) {
    return sweptBy(line, kFar);
}

Path thickened(const Line& line, double width) {
    const QPen pen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return QPainterPathStroker(pen).createStroke(stroke(line)).simplified();
}

Range crossY(const Line& line, double x) {
    return crossing(line, x, kXOf, kYOf);
}

Range crossX(const Line& line, double y) {
    return crossing(line, y, kYOf, kXOf);
}

Point nearest(Point from, Point to, Point point) {
    const Point along = to - from;
    const double t = Point::dotProduct(point - from, along) / std::max(Point::dotProduct(along, along), 1e-9);
    return from + along * std::clamp(t, 0.0, 1.0);
}

double distance(const Line& line, Point point) {
    double best = kInfinity;
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        best = std::min(best, length(point - nearest(line[i], line[i + 1], point)));
    }
    return best;
}

}  // namespace cars
