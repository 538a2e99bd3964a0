/*
 * Works out the side view of a car from its blueprint: outline, glass, wheel arches, the regions
 * that divide the panels, and the relief of the metal. The constructor sets the floor and the
 * closed outline first, and the glass, shell and form are then derived from them. The screens are
 * strips along the outline, so glass and shell both start from screenStrips. form returns a
 * function that does its sculpting later, when a relief is handed to it.
 */
#include "cars/body/side_body.h"

namespace cars {
namespace {

constexpr std::array kAxles{Axle::Front, Axle::Rear};

Frame sideFrame(const Blueprint& car) {
    // The origin is the nose on the ground, at the right of the picture. Blueprint x grows to the
    // left and y upwards. A car 4000 long drawn 600 wide has a scale of 0.15, so x 1000 lies 150
    // left of the nose.
    return frameAt({kCentreX + car.drawnLength / 2, groundY(View::Side)}, car.drawnLength / car.length, -1);
}

Line densified(const Line& line, double spacing) {
    Line dense;
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const Point along = line[i + 1] - line[i];
        // Rounding down makes steps a little longer than the spacing: a length of 7 with spacing 2
        // gives 3 steps of 2.33. At least one step keeps the corners of short pieces. The very
        // last point is left out, which on a closed line is the first one again.
        const int steps = std::max(1, static_cast<int>(length(along) / spacing));
        for (int step = 0; step < steps; ++step) dense << line[i] + along * step / steps;
    }
    return dense;
}

/// A shoulder that catches the strip light, a flank that holds the horizon, and a sill that tucks under.
void formFlank(Relief& relief, const Line& belt, const QRectF& extent, double floor, double mm) {
    const double wrap = 700 * mm;
    // How far the metal turns away near an end of the car: 1 at the end, 0.25 at 350 mm and 0 from
    // 700 mm inwards.
    const auto turn = [&](double fromEnd) { return std::pow(std::max(0.0, 1 - fromEnd / wrap), 2); };
    // Goes column by column, because the height of the belt line changes along the car while the
    // turn towards the ends is the same for a whole column.
    for (int x = relief.bounds().left(); x <= relief.bounds().right(); ++x) {
        const double shoulder = crossY(belt, x).mid();
        const double right = 0.85 * (turn(extent.right() - x) - turn(x - extent.left()));
        relief.each(QRectF(x, 0, 1, kViewBox.height()), [&](Relief::Cell& cell, int, int y) {
            cell.right = right;
            // Measured from the shoulder at 0 to the floor at 1. With these at y 200 and 300, the
            // metal faces up most at 200 and crosses from up to down in a narrow band about 240,
            // which makes the line of the horizon.
            cell.up = ramp({{-.5, .22},
                            {-.12, .34},
                            {-.05, .5},
                            {0, .76},
                            {.025, .34},
                            {.14, .22},
                            {.395, .05},
                            {.405, -.05},
                            {.8, -.27},
                            {1, -.58}},
                           (y - shoulder) / (floor - shoulder));
        });
    }
}

void formArch(Relief& relief, const Line& arch, double lip, double flare) {
    relief.alongside(arch, lip + flare, [&](Relief::Cell& cell, const Relief::Near& near) {
        // 0 on the lip and 1 where the flare ends.
        const double out = std::max(0.0, near.distance - lip) / flare;
        // Blends over 1.6 units about the lip's edge. On the lip itself the upward slope is cut to
        // 0.4 and the sideways one is left as it is.
        const double offLip = ease(lip - 0.8, lip + 0.8, near.distance);
        const double crown =
            std::max(near.toLine.y(), 0.0) * ramp({{0, .82}, {.06, .7}, {.13, .47}, {.4, .27}, {1, 0}}, out);
        // The steeper of flare and flank, not their sum, which would merge the two highlights into a blot.
        const double flared = cell.up < 0 ? cell.up + crown * near.toLine.y() * 0.6 : std::max<double>(cell.up, crown);
        cell.up = mix(cell.up * 0.4, flared, offLip);
        // The sideways slope fades to nothing at the flare's outer edge so that it runs into the
        // flank without a seam. Halfway out, 0.55 * 0.25 * 0.7 leaves about 0.1.
        cell.right -= near.toLine.x() * 0.55 * (1 - out) * (1 - out) * (1 - 0.6 * out) * offLip;
    });
}

}  // namespace

SideBody::SideBody(const Blueprint& blueprint) : Body(blueprint, View::Side, sideFrame(blueprint)) {
    floor_ = heightY(car.sill);
    // The profile leaves the underside open, and these two points close it along the sill. The
    // rear one comes first, so the profile has to run from nose to tail or the loop would cross
    // itself.
    outline_ = looped(line("profile") << at(car.axles[1], car.sill) << at(car.axles[0], car.sill));
}

Point SideBody::hub(Axle axle) const {
    return at(car.axles[career::indexOf(axle)], car.tyreDiameter / 2);
}

Line SideBody::arch(Axle axle, double grow) const {
    constexpr int kSweep = 102;
    constexpr double kBelowHub = -420;
    Line edge = openCurve(parseKeys(car.archShape));
    // A blueprint without an arch shape gets a circular arc about the hub, with a point every 3
    // degrees. This also makes sure that the line has a first and a last point below.
    if (edge.isEmpty()) {
        for (int degrees = -kSweep; degrees <= kSweep; degrees += 3) edge << -polar(car.archRadius, degrees);
    }
    // Both ends go straight down to well below the hub, so that the cut leaves the body at the
    // bottom and no strip of metal remains there.
    edge.prepend({edge.first().x(), kBelowHub});
    edge.append({edge.last().x(), kBelowHub});
    // Negative because blueprint axes run left and up. A grow of 10 on a radius of 340 enlarges
    // the whole shape by about 3%, which is 10 at the radius.
    const double scale = -mm * (1 + grow / car.archRadius);
    return QTransform(scale, 0, 0, scale, hub(axle).x(), hub(axle).y()).map(edge);
}

Point SideBody::windscreenTop() const {
    // The first screen in the field is the windscreen, and its second key is the upper end. The
    // field needs at least that one screen with two keys.
    const Key end = parseKeys(field("screens").section(';', 0, 0)).at(1);
    return at(end.x, end.y);
}

Point SideBody::spoilerFoot() const {
    const double x = at(car.spoilerX, 0).x();
    // The height is taken 100 mm further forward than the foot itself, since the nose is on the
    // right.
    return {x, top(x + 100 * mm).y()};
}

Point SideBody::antennaFoot() const {
    // Used only if the blueprint gives no place. With a seat at 2000 the antenna stands at 2300,
    // or at 2480 if there is a back seat. On an open car it is 520 mm from the tail.
    const double behindSeats = car.open ? car.length - 520 : car.seatX + (car.backSeatX ? 480 : 300);
    return top(at(car.antennaX.value_or(behindSeats), 0).x());
}

Lines SideBody::screenStrips() const {
    // Points about 2 units apart let the ends of a screen be found as the nearest point, without
    // cutting a segment.
    const Line edge = densified(outline_, 2);
    const auto indexNear = [&](const Key& key) {
        const Point wanted = at(key.x, key.y);
        return std::ranges::min_element(edge, {}, [&](Point point) { return length(point - wanted); }) - edge.begin();
    };
    Lines strips;
    for (const QString& screen : field("screens").split(';', Qt::SkipEmptyParts)) {
        const Keys ends = parseKeys(screen);
        // The loop below walks from the first end to the second, so a screen's keys must follow
        // the direction of the outline.
        const auto from = indexNear(ends.at(0));
        const auto to = indexNear(ends.at(1));
        const Point along = unit(edge[to] - edge[from]);
        // The outline runs from right to left over the roof, so a direction of (-1, 0) gives (0,
        // 1), which points down into the car.
        const Point inward(along.y(), -along.x());
        Line outer;
        Line inner;
        for (auto i = from; i <= to; ++i) {
            const double t = static_cast<double>(i - from) / static_cast<double>(to - from);
            // Narrows the strip over its first 14% and last 8%, and the root rounds those ends.
            // Both ranges begin slightly outside the strip, so its ends keep some depth.
            const double taper = std::sqrt(ease(-0.03, 0.14, t) * ease(1.05, 0.92, t));
            // Lies 3 units outside the body, so that glass() can cut the pane exactly on the
            // outline.
            outer << edge[i] - inward * 3;
            inner << edge[i] + inward * mix(ends[0].radius, ends[1].radius, t) * mm * taper;
        }
        // The outer line is cut away later and may be coarse. The inner one is the visible edge of
        // the glass and keeps its detail.
        strips << simplified(outer, 0.5) + reversed(simplified(inner, 0.05));
    }
    return strips;
}

Body::Glass SideBody::glass() const {
    const Lines strips = screenStrips();
    Glass panes{area(strips.first()) & area(outline_), area(strips.mid(1)) & area(outline_)};
    panes.others.addPath(area(shapes("windows") + shapes("quarter")));
    return panes;
}

Path SideBody::arches() const {
    Path both;
    for (const Axle axle : kAxles) {
        if (!exposes(axle)) both.addPath(area(arch(axle)));
    }
    return both;
}

Path SideBody::shell() const {
    return area(outline_) - arches() - area(screenStrips()) - area(shapes("windows"));
}

std::vector<Cut> SideBody::cuts() const {
    using enum PartCategory;
    const Lines doors = shapes("doors");
    const QRectF doorway = area(doors).boundingRect();
    const Line hood = line("hood");
    // The regions are rough and reach past the panels they stand for. The slab for the fenders,
    // for example, runs down to the bottom of the picture and takes in ground below the front
    // skirt line too.
    std::vector<Cut> all{
        {FrontBumper, below(line("fskirt"))},
        {RearBumper, below(line("rskirt"))},
        {SideSkirts, slab(hub(Axle::Rear).x(), doorway.bottom() - 0.2, hub(Axle::Front).x(), kViewBox.bottom())}};
    for (const Line& door : doors) all.push_back({Doors, area(door)});
    all.push_back({Trunk, above(line("trunk"))});
    all.push_back({Roof, above(line("roof"))});
    all.push_back({Hood, above(hood)});
    all.push_back({Fenders, slab(doorway.right() - 260 * mm, hood.boundingRect().top() - 2, kViewBox.right(),
                                 kViewBox.bottom())});
    return all;
}

Sculpting SideBody::form() const {
    Lines archLines;
    for (const Axle axle : kAxles) {
        if (!exposes(axle)) archLines << arch(axle);
    }
    // Everything is captured by value, so the function does not depend on this body still existing
    // when the relief is sculpted.
    return [archLines, belt = line("belt"), windows = shapes("windows"), outline = outline_, floor = floor_, mm = mm,
            lip = 26 + car.cladding, flare = car.archFlare * 1.7](Relief& relief) {
        // Has to come first, since it overwrites the slopes of each cell, while the arches change
        // what they find there.
        formFlank(relief, belt, outline.boundingRect(), floor, mm);
        relief.roll(outline, 95 * mm, 1.5);
        for (const Line& arch : archLines) formArch(relief, arch, lip * mm, flare * mm);
        for (const Line& window : windows) relief.emboss(window, 22 * mm, -0.35);
    };
}

double spoilerSquash(const SideBody& side) {
    const double deck = side.heightOf(side.spoilerFoot());
    // The smaller factor counts. With a car height of 1300 and a deck at 1120 the difference of
    // 180 gives about 0.79. A deck at 1800 on a car 1900 high gives 0.62 and 0.42, so 0.42 is
    // used.
    return std::min(ramp({{100, 0.62}, {280, 1}}, side.car.height - deck), ramp({{1500, 1}, {1800, 0.42}}, deck));
}

}  // namespace cars
