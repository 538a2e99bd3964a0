#include "cars/body/end_body.h"

namespace cars {
namespace {

Frame endFrame(const Blueprint& car, View view) {
    // Tall cars are drawn smaller, and squatter, to leave room for what goes on their roofs.
    const double across = std::max(430 / car.width, std::min(0.268, 368 / car.height));
    const double up = std::min(across * 0.95, 366 / car.height);
    return {[=](double x, double y) { return Point(kCentreX + x * across, groundY(view) - y * up); }, across, true};
}

/// The levels that one column of a face is formed between, from the top down.
struct Column {
    double cowl;
    double brow;
    double seam;
    double floor;
};

/// The hood or the deck, falling towards the eye, and the pillars above it.
double deckSlope(const Column& column, double y, double across) {
    const double back = (column.brow - y) / (column.brow - column.cowl) * (1 - 0.55 * across * across);
    return mix(ramp({{0, .7}, {.1, .88}, {.5, 1.4}, {1, 2}}, back), 0.3, ease(column.cowl - 1, column.cowl - 9, y));
}

/// The horizon climbs towards the corners, as it does on anything round.
double bowed(double down, double across) {
    return down * (1 + 0.3 * across * across * (1 - down));
}

double noseSlope(const Column& column, double y, double across) {
    const double down = bowed((y - column.brow) / (column.floor - column.brow), across);
    return ramp({{0, .7}, {.03, .38}, {.16, .22}, {.495, .05}, {.505, -.05}, {.8, -.22}, {1, -.46}}, down);
}

/// A tail is two volumes: a panel that curls in under the deck, and a bumper that stands out below it like a shelf.
double tailSlope(const Column& column, double y, double across) {
    if (y < column.seam) {
        const double down = bowed((y - column.brow) / (column.seam - column.brow), across);
        return ramp({{0, .7}, {.06, .38}, {.25, .2}, {.7, .04}, {.85, -.03}, {1, -.3}}, down);
    }
    const double down = bowed((y - column.seam) / (column.floor - column.seam), across);
    return ramp(
        {{0, 1.15}, {.05, .8}, {.1, .5}, {.16, .3}, {.3, .17}, {.545, .04}, {.555, -.05}, {.78, -.24}, {1, -.62}},
        down);
}

}  // namespace

EndBody::EndBody(const Blueprint& blueprint, View facing)
    : Body(blueprint, facing, endFrame(blueprint, facing)), screen_(shapes("screen").value(0)) {
    outline_ = looped(frame.trace(car.section).value(0));
    if (!isFront()) {
        // A tail ends higher than the sills, and its corners draw in.
        const double cut = heightY(car.rearFloor);
        const double knee = cut - 110 * mm;
        for (Point& point : outline_) {
            if (point.y() <= knee) continue;
            point.setY(mix(knee, cut, (point.y() - knee) / (heightY(parseKeys(car.section).front().y) - knee)));
        }
    }
    floor_ = outline_.boundingRect().bottom();
}

QRectF EndBody::tyre() const {
    const double width = (car.offroad ? 320 : isFront() ? 250 : 280) * mm;
    const double top = heightY(car.tyreDiameter * (car.cycleFenders ? 0.97 : 0.82));
    return {Point(at(car.width / 2, 0).x() - 2 - width, top), QSizeF(width, groundY(view) - top)};
}

Body::Glass EndBody::glass() const {
    const Path panes = area(shapes("screen"));
    return isFront() || car.open ? Glass{panes, {}} : Glass{{}, panes};
}

Path EndBody::shell() const {
    return area(outline_) - area(shapes("screen"));
}

std::vector<Cut> EndBody::cuts() const {
    using enum PartCategory;
    const QRectF pane = screen_.boundingRect();
    std::vector<Cut> all{{bumper(), below(bumperSeam())}};
    const Cut roof{Roof, slab(0, 0, kViewBox.right(), pane.top() + pane.height() * 0.14)};
    if (isFront()) {
        all.insert(all.end(), {{Hood, area(shapes("hood"))},
                               roof,
                               {Fenders, slab(0, pane.bottom() - 3, kViewBox.right(), kViewBox.bottom())}});
    } else {
        all.insert(all.end(), {{Trunk, area(shapes("trunk"))}, roof});
    }
    return all;
}

Sculpting EndBody::form() const {
    return [outline = outline_, screen = screen_, brow = line("brow"), seam = bumperSeam(),
            hood = shapes("hood").value(0), floor = floor_, mm = mm,
            faceSlope = isFront() ? noseSlope : tailSlope](Relief& relief) {
        const QRect bounds = relief.bounds();
        const double narrowest = outline.boundingRect().width() * 0.3;
        std::vector<double> halfWidths;
        for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
            halfWidths.push_back(std::max(crossX(outline, std::min<double>(y, floor - 22)).high - kCentreX, narrowest));
        }
        const double cowl = screen.boundingRect().bottom();
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            const double edge = crossY(brow, x).mid();
            const Column column{std::min(cowl, edge - 22), edge, std::max(crossY(seam, x).mid(), edge + 8), floor};
            relief.each(QRectF(x, 0, 1, kViewBox.height()), [&](Relief::Cell& cell, int, int y) {
                const double half = halfWidths[static_cast<std::size_t>(y - bounds.top())];
                const double across = std::clamp((x - kCentreX) / half, -1.0, 1.0);
                cell.right = cornerTurn(across);
                cell.up = y > edge ? faceSlope(column, y, across) : deckSlope(column, y, across);
            });
        }
        relief.roll(outline, 80 * mm, 1.3);
        relief.castShadow(looped(screen), 6, 0.2);
        // The hood swells between the wings.
        relief.alongside(hood, 110 * mm, [&](Relief::Cell& cell, const Relief::Near& near) {
            cell.right += near.toLine.x() * 0.5 * ease(110 * mm, 0, near.distance) * ease(0, 30 * mm, near.distance);
        });
    };
}

}  // namespace cars
