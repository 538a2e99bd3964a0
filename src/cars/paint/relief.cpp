#include "cars/paint/relief.h"

#include <numbers>

namespace cars {
namespace {

/// Keeps a cell from lying exactly on a line, where it has no direction.
constexpr Point kNudge{0.0013, 0.0017};

void lean(Relief::Cell& cell, Point direction, double amount) {
    cell.right += direction.x() * amount;
    cell.up -= direction.y() * amount;
}

QRectF grown(const QRectF& rect, double by) {
    return rect.normalized().adjusted(-by, -by, by, by);
}

/// Where a closed line crosses a level one.
std::vector<double> crossings(const Line& line, double y) {
    std::vector<double> xs;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const Point from = line[i];
        const Point to = line[(i + 1) % line.size()];
        if ((from.y() < y) != (to.y() < y)) xs.push_back(mix(from.x(), to.x(), (y - from.y()) / (to.y() - from.y())));
    }
    return xs;
}

}  // namespace

Relief::Relief(const QRect& bounds)
    : bounds_(bounds), cells_(static_cast<std::size_t>(bounds.width() * bounds.height())) {}

Relief::Relief(const Relief& source, const QRect& bounds) : Relief(bounds) {
    each(source.bounds_, [&](Cell& cell, int x, int y) { cell = source.cells_[source.indexOf(x, y)]; });
}

void Relief::alongside(const Line& exact, double reach, const std::function<void(Cell&, const Near&)>& visit) {
    const QRect region = grown(exact.boundingRect(), reach).toAlignedRect() & bounds_;
    if (region.isEmpty()) return;
    struct Offset {
        float x, y, squared;
    };
    const auto limit = static_cast<float>(reach * reach);
    std::vector<Offset> offsets(static_cast<std::size_t>(region.width() * region.height()), {0, 0, limit});
    const auto offsetAt = [&](int x, int y) -> Offset& {
        return offsets[static_cast<std::size_t>((y - region.top()) * region.width() + x - region.left())];
    };

    const Line line = simplified(exact, 0.08);
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const Point from = line[i] - kNudge;
        const Point along = line[i + 1] - line[i];
        const Point scaled = along / std::max(Point::dotProduct(along, along), 1e-9);
        each(grown({line[i], line[i + 1]}, reach) & QRectF(region), [&](Cell&, int x, int y) {
            const Point start = Point(x, y) - from;
            const Point way = along * std::clamp(Point::dotProduct(start, scaled), 0.0, 1.0) - start;
            const auto squared = static_cast<float>(Point::dotProduct(way, way));
            if (Offset& best = offsetAt(x, y); squared < best.squared) {
                best = {static_cast<float>(way.x()), static_cast<float>(way.y()), squared};
            }
        });
    }

    for (int y = region.top(); y <= region.bottom(); ++y) {
        const std::vector<double> xs = crossings(line, y + kNudge.y());
        for (int x = region.left(); x <= region.right(); ++x) {
            const Offset& offset = offsetAt(x, y);
            if (offset.squared >= limit) continue;
            const double distance = std::max(std::sqrt(offset.squared), 1e-6f);
            const bool inside = std::ranges::count_if(xs, [&](double at) { return at < x + kNudge.x(); }) % 2 == 1;
            visit(cells_[indexOf(x, y)], {Point(x, y), distance, Point(offset.x, offset.y) / distance, inside});
        }
    }
}

void Relief::roll(const Line& outline, double reach, double strength) {
    alongside(looped(outline), reach, [&](Cell& cell, const Near& near) {
        const double closeness = 1 - near.distance / reach;
        lean(cell, near.toLine, near.inside ? strength * closeness * closeness * mix(0.5, 1, closeness) : -strength);
    });
}

void Relief::emboss(const Line& outline, double reach, double strength) {
    alongside(looped(outline), reach, [&](Cell& cell, const Near& near) {
        const double fade = ease(near.inside ? std::min(reach, 2.0) : reach, 0, near.distance);
        lean(cell, near.inside ? near.toLine : -near.toLine, strength * fade);
    });
}

void Relief::crease(const Line& line, Slope upper, Slope lower) {
    const QRectF extent = line.boundingRect();
    const int last = std::min(static_cast<int>(extent.right()), bounds_.right());
    for (int x = std::max(static_cast<int>(extent.left()) + 1, bounds_.left()); x <= last; ++x) {
        const double at = crossY(line, x).mid();
        const double fade = std::min(1.0, 1.25 * std::sin(std::numbers::pi * (x - extent.left()) / extent.width()));
        each(QRectF(x, at - upper.reach, 1, upper.reach + lower.reach), [&](Cell& cell, int, int y) {
            const double below = y - at;
            cell.up += fade * mix(upper.up * ease(-upper.reach, 0, below), lower.up * ease(lower.reach, 0, below),
                                  ease(-1.2, 1.2, below));
        });
    }
}

void Relief::spine(const Line& line, double axisX, double reach, double strength) {
    const QRectF extent = line.boundingRect();
    alongside(line, reach, [&](Cell& cell, const Near& near) {
        const double fade = ease(reach, 0, near.distance) * ease(extent.bottom(), extent.center().y(), near.at.y()) *
                            ease(extent.top() - 5, extent.top() + 3, near.at.y());
        cell.right += std::copysign(strength, near.at.x() - axisX) * fade;
        cell.up *= 1 - 0.3 * fade;
    });
}

void Relief::castShadow(const Line& line, double reach, double depth) {
    alongside(line, reach, [&](Cell& cell, const Near& near) { cell.shadow += depth * ease(reach, 0, near.distance); });
}

void Relief::soften() {
    for (const int step : {1, bounds_.width()}) {
        const std::vector<Cell> sharp = cells_;
        each(bounds_.adjusted(2, 2, -2, -2), [&](Cell& cell, int x, int y) {
            const Cell* at = &sharp[indexOf(x, y)];
            const auto blurred = [&](float Cell::*field) {
                return 0.4f * at->*field + 0.24f * (at[-step].*field + at[step].*field) +
                       0.06f * (at[-2 * step].*field + at[2 * step].*field);
            };
            cell.right = blurred(&Cell::right);
            cell.up = blurred(&Cell::up);
        });
    }
}

}  // namespace cars
