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

/// Of five cells in a line, the middle one with its slopes blurred.
inline Relief::Cell blurred(const Relief::Cell& a, const Relief::Cell& b, const Relief::Cell& c, const Relief::Cell& d,
                            const Relief::Cell& e) {
    const auto mean = [&](float Relief::Cell::*slope) {
        return 0.4f * c.*slope + 0.24f * (b.*slope + d.*slope) + 0.06f * (a.*slope + e.*slope);
    };
    return {mean(&Relief::Cell::right), mean(&Relief::Cell::up), c.shadow};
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
    : bounds_(bounds),
      memory_(sizeof(Cell) * static_cast<std::size_t>(bounds.width() * bounds.height())),
      cells_(memory_.as<Cell>()) {}

Relief::Relief(const Relief& source, const QRect& bounds) : Relief(bounds) {
    add(source, 1);
}

void Relief::add(const Relief& other, float share) {
    each(other.bounds_, [&](Cell& cell, int x, int y) {
        const Cell& added = other.cells_[other.indexOf(x, y)];
        cell = {cell.right + added.right * share, cell.up + added.up * share, cell.shadow + added.shadow * share};
    });
}

void Relief::alongside(const Line& exact, double reach, const NearVisit& visit) {
    // A strip at a time keeps the working memory small.
    constexpr int kStripRows = 24;
    const QRect region = grown(exact.boundingRect(), reach).toAlignedRect() & bounds_;
    if (region.isEmpty()) return;
    const Line line = simplified(exact, 0.08);
    for (int top = region.top(); top <= region.bottom(); top += kStripRows) {
        alongsideWithin(QRect(region.left(), top, region.width(), kStripRows) & region, line, reach, visit);
    }
}

void Relief::alongsideWithin(const QRect& region, const Line& line, double reach, const NearVisit& visit) {
    struct Offset {
        float x, y, squared;
    };
    const auto limit = static_cast<float>(reach * reach);
    std::vector<Offset> offsets(static_cast<std::size_t>(region.width() * region.height()), {0, 0, limit});
    const auto offsetAt = [&](int x, int y) -> Offset& {
        return offsets[static_cast<std::size_t>((y - region.top()) * region.width() + x - region.left())];
    };

    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const QRectF near = grown({line[i], line[i + 1]}, reach) & QRectF(region);
        if (near.isEmpty()) continue;
        const Point from = line[i] - kNudge;
        const Point along = line[i + 1] - line[i];
        const Point scaled = along / std::max(Point::dotProduct(along, along), 1e-9);
        each(near, [&](Cell&, int x, int y) {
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
    const auto width = static_cast<std::size_t>(bounds_.width());
    const auto height = static_cast<std::size_t>(bounds_.height());
    if (width < 5 || height < 5) return;
    // The last five rows, blurred across; each row of the relief is then blurred down from them, in place.
    std::vector<Cell> rows(5 * width);
    const auto row = [&](std::size_t y) { return &rows[y % 5 * width]; };
    for (std::size_t y = 0; y < height; ++y) {
        const Cell* sharp = &cells_[y * width];
        Cell* across = row(y);
        std::copy_n(sharp, width, across);
        for (std::size_t x = 2; x + 2 < width; ++x)
            across[x] = blurred(sharp[x - 2], sharp[x - 1], sharp[x], sharp[x + 1], sharp[x + 2]);
        if (y < 4) continue;
        const std::array<const Cell*, 5> window{row(y - 4), row(y - 3), row(y - 2), row(y - 1), across};
        Cell* soft = &cells_[(y - 2) * width];
        for (std::size_t x = 0; x < width; ++x)
            soft[x] = blurred(window[0][x], window[1][x], window[2][x], window[3][x], window[4][x]);
    }
}

void Relief::softenChangesTo(const Relief& original) {
    add(original, -1);
    soften();
    add(original, 1);
}

}  // namespace cars
