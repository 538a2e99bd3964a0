#include "cars/fittings/lens.h"

namespace cars {
namespace {

Layer& housingIn(Sketch& sketch, const Line& outline, const QGradientStops& housing) {
    sketch.add(area(outline), rgb(kRubber), 1.8);
    return sketch.add(area(outline), downward(outline.boundingRect(), housing));
}

}  // namespace

Lens::Lens(Sketch& sketch, const Line& edge, int outerEnd, double narrowing, const QGradientStops& housing)
    : outline(looped(edge)),
      bounds(edge.boundingRect()),
      outward(outerEnd),
      squash(narrowing),
      layer(housingIn(sketch, edge, housing)) {}

bool Lens::isRound() const {
    const double shorter = std::min(bounds.width(), bounds.height());
    const auto clearOf = [&](Point corner) { return distance(outline, corner) > 0.14 * shorter; };
    return std::max(bounds.width(), bounds.height()) < 1.4 * shorter &&
           distance(outline, bounds.center()) > 0.44 * shorter &&
           std::ranges::all_of(
               std::array{bounds.topLeft(), bounds.topRight(), bounds.bottomLeft(), bounds.bottomRight()}, clearOf);
}

Point Lens::at(double along, double across) const {
    const double x = bounds.center().x() + outward * (along - 0.5) * bounds.width();
    const Range span = crossY(outline, x);
    return {x, mix(span.low, span.high, across)};
}

Path Lens::track(double from, double to, double across) const {
    constexpr int kSteps = 16;
    Line line;
    for (int i = 0; i <= kSteps; ++i) line << at(mix(from, to, static_cast<double>(i) / kSteps), across);
    return stroke(line);
}

Path Lens::section(double from, double to) const {
    constexpr double kSlant = 0.04;
    const auto x = [&](double along) { return bounds.center().x() + outward * (along - 0.5) * bounds.width(); };
    return area(Line{{x(from - kSlant), bounds.top()},
                     {x(to - kSlant), bounds.top()},
                     {x(to + kSlant), bounds.bottom()},
                     {x(from + kSlant), bounds.bottom()}});
}

Path Lens::band(double from, double to) const {
    return box({bounds.left(), bounds.top() + bounds.height() * from, bounds.width(), bounds.height() * (to - from)});
}

Path Lens::inset(double by) const {
    return area(
        scaled(outline, 1 - std::min(0.5, 2.6 * by / bounds.width()), 1 - std::min(0.6, 2 * by / bounds.height())));
}

std::vector<Lens::Element> Lens::elements(int count) const {
    if (isRound()) return {{bounds.center(), std::min(bounds.width(), bounds.height()) * 0.4}};
    std::vector<Element> all;
    for (int i = 0; i < count; ++i) {
        const double share = (i + 0.5) / count;
        Point centre = at(mix(0.87, 0.14, share), 0.5);
        double limit = bounds.width() * 0.36 / count / squash;
        if (isUpright()) {
            const double y = mix(bounds.top(), bounds.bottom(), mix(0.06, 0.94, share));
            centre = {crossX(outline, y).mid(), y};
            limit = bounds.height() * 0.42 / count;
        }
        all.push_back({centre, std::min(distance(outline, centre) * 0.86, limit)});
    }
    return all;
}

Path Lens::ring(const Element& element, double scale, Point shift) const {
    Path path;
    path.addEllipse(element.centre + shift * element.radius, element.radius * scale * squash, element.radius * scale);
    return path;
}

void Lens::segmentIn(const Path& path, QRgb colour) {
    const QRectF extent = path.boundingRect() & bounds;
    layer
        .with(path, downward(extent, {{0, rgb(colour).darker(190)}, {0.55, rgb(colour)}, {1, rgb(colour).darker(135)}}))
        .with(path, black(0.5), 0.8);
}

void Lens::flute(double pitch, double depth) {
    layer.with(uprightLines(bounds, pitch), black(depth), 0.7);
}

void Lens::cover() {
    const Line glare = scaled(outline, 1, 0.9).translated(-bounds.width() * 0.04, -bounds.height() * 0.45);
    layer.with(area(glare), downward(bounds, {{0, white(0.36)}, {0.3, white(0.1)}, {0.55, white(0.04)}}))
        .with(area(outline), black(0.2), 4)
        .with(area(outline), rgb(kRubber), 1.3);
}

void markerLamp(Sketch& sketch, const Line& outline, QRgb colour) {
    sketch.add(area(outline), black(0.75), 1.3);
    sketch.add(area(outline), rgb(colour))
        .wash({{0, white(0.45)}, {0.4, white(0)}, {1, black(0.35)}})
        .with(uprightLines(outline.boundingRect(), 2.2), black(0.13), 0.7);
}

}  // namespace cars
