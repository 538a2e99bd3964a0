// Where each kind of part sits on a front or rear view. assets/parts/README.md describes these frames.
#include "cars/body/end_body.h"
#include "cars/body/side_body.h"

namespace cars {
namespace {

/// Percent of a half width across, and percent between two levels upwards.
Frame boxFrame(const EndBody& body, double half, double bottom, double top) {
    // With a half width of 200, x = 50 falls 100 units from the centre. With bottom 400 and top
    // 300, y = 25 falls at 375.
    return {[=](double x, double y) { return Point(percent(kCentreX, kCentreX + half, x), percent(bottom, top, y)); },
            body.mm, true};
}

/// A kit has the room below the lamps and the grilles that the model keeps.
Frame bumperFrame(const EndBody& body) {
    const double seam = body.bumperSeam().boundingRect().bottom();
    double top = seam;
    for (const char* field : {"head", "tail", "chrome", "mesh", "honey", "slats"}) {
        for (const Line& shape : body.shapes(field)) {
            // Larger y is lower, so max() moves the top down past lamps and grilles that hang over
            // the seam. Shapes centred below the seam don't count.
            if (const QRectF kept = shape.boundingRect(); kept.center().y() < seam) top = std::max(top, kept.bottom());
        }
    }
    // Leaves the kit at least 230 mm of height, even if it then overlaps what the model keeps.
    top = std::min(top, body.floor() - 230 * body.mm);
    // An off-road kit gets at least 320 mm and may reach below the floor; otherwise the floor is
    // the bottom.
    const double bottom = std::max(body.floor(), top + (body.car.offroad ? 320 : 0) * body.mm);
    return boxFrame(body, body.halfWidth(percent(bottom, top, 55)), bottom, top);
}

Frame hoodFrame(const EndBody& body) {
    const double cowl = body.screen().boundingRect().bottom();
    // The nose lies at least 60 mm below the glass and the back at least 190 mm above the nose. At
    // 0.25 units a millimetre, with the cowl at 100 and the brow at 110, they come to 115 and
    // 67.5.
    const double nose = std::max(crossY(body.line("brow"), kCentreX).mid(), cowl + 60 * body.mm);
    const double back = std::min(cowl - 4, nose - 190 * body.mm);
    // first() needs at least one hood shape in this view.
    const double half = body.shapes("hood").first().boundingRect().width() / 2;
    return boxFrame(body, std::min(half, body.car.width * 0.37 * body.mm), nose, back);
}

Frame roofFrame(const EndBody& body) {
    const QRectF pane = body.screen().boundingRect();
    if (body.car.open) {
        const double bottom = pane.bottom() + 2;
        const double top = body.outline().boundingRect().top();
        // The low value is the half width 80 percent of the way up and the high one that near the
        // bottom, so designs lean in with the body.
        const Range halves{body.halfWidth(mix(bottom, top, 0.8)), body.halfWidth(bottom - 6)};
        return {[=](double x, double y) {
                    return Point(kCentreX + mix(halves.high, halves.low, y / 80) * x / 100, percent(bottom, top, y));
                },
                body.mm, true};
    }
    const double half = body.halfWidth(body.heightY(body.car.height - 75));
    // Keeps y = 195 at least 14 units below the top of the picture. With the roof at 53 the limit
    // is 39 / 195 = 0.2 units per step.
    const double rise = std::min(body.mm * 0.95, (body.outline().boundingRect().top() - 14) / 195);
    // The body is captured by reference, so this frame must not outlive it. The same goes for the
    // spoiler and flank frames.
    return {[=, &body](double x, double y) {
                // What lies on the roof follows its crown; what stands above it is level.
                const double along = kCentreX + half * x / 100;
                const double crown =
                    mix(crossY(body.outline(), along).low, body.outline().boundingRect().top(), ease(30, 70, y));
                return Point(along, crown - y * rise);
            },
            body.mm, true};
}

Frame trunkFrame(const EndBody& body) {
    const Range panel =
        body.tailPanel(crossY(body.line("brow"), kCentreX).mid(), crossY(body.bumperSeam(), kCentreX).mid());
    // The high end of the range is the lower edge, as y grows downwards.
    return boxFrame(body, body.halfWidth(panel.high), panel.high, panel.low);
}

Frame spoilerFrame(const EndBody& body) {
    const SideBody side(body.car);
    // The foot's height is found on the side view and carried over to this one.
    const double deck = body.heightY(side.heightOf(side.spoilerFoot()));
    const double half = std::max(body.halfWidth(deck + 10), body.car.width * 0.33 * body.mm);
    const double rise = std::min(body.mm * 0.95 * spoilerSquash(side), (deck - 16) / 420);
    return {[=, &body](double x, double y) {
                const double along = kCentreX + half * x / 100;
                // Points at or below y = 0 start from the body's edge, at most 90 mm under the
                // deck, so that feet reach down where the tail curves away. Points above 0 start
                // from the level deck.
                const double ground = std::clamp(crossY(body.outline(), along).low, deck, deck + 90 * body.mm);
                return Point(along, y > 0 ? deck - y * rise : ground - y * body.mm);
            },
            body.mm, true};
}

/// Millimetres out from the flank, and percent from the floor to the top of the wheel arch.
Frame flankFrame(const EndBody& body) {
    // The axle is half a tyre above the ground, and the arch radius is added to that.
    const double archTop = body.heightY(body.car.tyreDiameter / 2 + body.car.archRadius);
    const double widest = body.car.cycleFenders ? body.tyre().right() - kCentreX : 0;
    return {[=, &body](double x, double y) {
                const double level = percent(body.floor(), archTop, y);
                // The width is taken no lower than 90 mm above the floor, so a kit doesn't follow
                // the body where it tucks in.
                const double half = std::max(body.halfWidth(std::min(level, body.floor() - 90 * body.mm)), widest);
                return Point(kCentreX + half + x * body.mm, level);
            },
            body.mm, true};
}

// The height comes from the first key of the side view's mirror shape, which must exist. Here x =
// 0 is the flank, yet trace() would still join a shape starting there to its twin across the car.
Frame mirrorFrame(const EndBody& body) {
    const double level = body.heightY(parseKeys(body.car.fields[View::Side].value("mirror")).at(0).y + 10);
    return frameAt({kCentreX + body.halfWidth(level), level}, body.mm, 1, true);
}

/// On the roof an antenna stands in the middle. Lower down it stands to one side, and its foot may be out of sight.
Frame antennaFrame(const EndBody& body) {
    const SideBody side(body.car);
    const double level = body.heightY(side.heightOf(side.antennaFoot()));
    const double top = body.outline().boundingRect().top();
    // A foot within 150 mm of the top counts as being on the roof, and the scale then keeps a
    // height of 380 inside the picture.
    if (!body.car.open && level < top + 150 * body.mm)
        return frameAt({kCentreX, top}, std::min(body.mm, (top - 14) / 380), 1);
    // Left in the front view and right in the rear view are the same side of the car. The frame
    // isn't symmetric, so no twin appears.
    return frameAt({kCentreX + (body.halfWidth(level + 6) - 10) * (body.isFront() ? -1 : 1), level + 4}, body.mm, 1);
}

}  // namespace

// One frame is enough for both flanks, since symmetric frames add the twin. Kinds not listed, such
// as side skirts, get no frame in these views.
std::vector<Frame> EndBody::framesOf(PartCategory kind) const {
    switch (kind) {
        case PartCategory::FrontBumper:
        case PartCategory::RearBumper: return {bumperFrame(*this)};
        case PartCategory::Hood: return {hoodFrame(*this)};
        case PartCategory::Roof: return {roofFrame(*this)};
        case PartCategory::Trunk: return {trunkFrame(*this)};
        case PartCategory::Spoiler: return {spoilerFrame(*this)};
        case PartCategory::Fenders:
        case PartCategory::Body: return {flankFrame(*this)};
        case PartCategory::Mirrors: return {mirrorFrame(*this)};
        case PartCategory::Antenna: return {antennaFrame(*this)};
        default: return {};
    }
}

}  // namespace cars
