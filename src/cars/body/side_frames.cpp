// Where each kind of part sits on a side view. assets/parts/README.md describes these frames for those who draw in
// them.
#include "cars/body/side_body.h"

namespace cars {
namespace {

/// Where the arch meets the floor, on the side that faces the nearer end of the car or the one that faces away.
double archFoot(const SideBody& body, Axle axle, bool outer) {
    // The arch's ends run on below the floor, so a level 2 units above it cuts the line once on
    // each side of the wheel.
    const Range feet = crossX(body.arch(axle), body.floor() - 2);
    // The nose is at high x. The outer foot is the high crossing at the front axle but the low one
    // at the rear, and the inner feet are the other two.
    return (axle == Axle::Front) == outer ? feet.high : feet.low;
}

// Here x runs from 0 at the wheel to 100 at the tip of the car, and y from 0 at the hem to 100 at
// the top. The frame refers to the body, which must outlive it.
Frame bumperFrame(const SideBody& body, Axle axle) {
    // Below this height a kit no longer follows the stock bumper in under the car.
    constexpr double kKnee = 55;
    const bool front = axle == Axle::Front;
    // An exposed wheel has no arch foot to start from, so the bumper begins at its hub.
    const double root = body.exposes(axle) ? body.hub(axle).x() : archFoot(body, axle, true);
    const QRectF extent = body.outline().boundingRect();
    const double seam =
        crossY(body.line(front ? "fskirt" : "rskirt"), mix(root, front ? extent.right() : extent.left(), 0.8)).mid();
    // A rear kit sweeps up under a high tail.
    const double underTail = crossY(body.outline(), extent.left() + 220 * body.mm).high + 70 * body.mm;
    // View y grows downwards, so the smaller value is the higher edge.
    const double hem = front ? body.floor() : std::min(body.floor(), underTail);
    // Keeps the bumper at least 240 mm tall where the seam lies low.
    const double top = std::min(seam, hem - 240 * body.mm);
    return {[=, &body](double x, double y) {
                const Range ends = crossX(body.outline(), percent(hem, top, std::max(y, kKnee)));
                const double tip = front ? ends.high : ends.low;
                // What stands out beyond the tip does so by the same length on every car.
                const double jut = std::max(x - 100, 0.0) * 6 * body.mm * (front ? 1 : -1);
                // Up to 100, x is a share of the way to the tip; past it each unit is 6 mm, so x =
                // 110 lies 60 mm beyond the tip.
                const double along = std::min(x, 100.0);
                // The lower edge slopes from the floor at the wheel to the hem at the tip. The
                // clamp keeps far-out parts 2 units inside the view.
                return Point(std::clamp(percent(root, tip, along) + jut, 2.0, kViewBox.right() - 2),
                             percent(percent(body.floor(), hem, along), top, y));
            },
            body.mm};
}

// x is percent from the front arch back to the rear one, but y is millimetres above the floor.
Frame skirtFrame(const SideBody& body) {
    const double front = archFoot(body, Axle::Front, false);
    const double rear = archFoot(body, Axle::Rear, false);
    return {[=, &body](double x, double y) { return Point(percent(front, rear, x), body.floor() - y * body.mm); },
            body.mm};
}

/// Runs along the top of the body between two places.
Frame topFrame(const SideBody& body, double from, double to, double squash = 1) {
    // The top is looked up afresh at each x, so a part drawn at a constant y bends with the body.
    return {[=, &body](double x, double y) { return body.top(percent(from, to, x)) - Point(0, y * body.mm * squash); },
            body.mm};
}

Frame hoodFrame(const SideBody& body) {
    const Key cowl = parseKeys(body.field("screens")).front();
    return topFrame(body, body.line("hood").boundingRect().right() - 60 * body.mm, body.at(cowl.x - 40, 0).x());
}

// On a closed car y is millimetres above the roof, while on an open one it is percent of the way
// up to the windscreen's top.
Frame roofFrame(const SideBody& body) {
    const Point header = body.windscreenTop();
    if (!body.car.open) {
        // The roof ends at the back where the outline has dropped to 75 mm below the car's height.
        const double rear = crossX(body.outline(), body.heightY(body.car.height - 75)).low;
        return topFrame(body, header.x() - 40 * body.mm, rear,
                        std::min(1.0, (body.outline().boundingRect().top() - 4) / (200 * body.mm)));
    }
    const Point deck = body.top(body.head().x() - 640 * body.mm);
    const double belt = body.top(body.head().x() + 150 * body.mm).y();
    // The base line is level with the belt up to x = 55, then eases to the deck's height by x =
    // 90. At y = 100 it is level with the header throughout.
    return {[=](double x, double y) {
                return Point(percent(header.x(), deck.x(), x),
                             percent(mix(belt, deck.y(), ease(55, 90, x)), header.y(), y));
            },
            body.mm};
}

// x is millimetres out behind the car, and y is percent up the tail panel.
Frame tailFrame(const SideBody& body) {
    const Range panel =
        body.tailPanel(crossY(body.line("belt"), body.outline().boundingRect().left() + 250 * body.mm).mid(),
                       crossY(body.line("rskirt"), 0).mid());
    return {[=, &body](double x, double y) {
                // Above the panel the tail's x at y = 100 still applies, so parts that reach
                // higher do not follow the outline forward.
                const double tail = crossX(body.outline(), percent(panel.high, panel.low, std::min(y, 100.0))).low;
                return Point(std::max(tail - x * body.mm, 2.0), percent(panel.high, panel.low, y));
            },
            body.mm};
}

Frame doorFrame(const SideBody& body) {
    const Line door = looped(body.shapes("doors").first());
    const Line belt = body.line("belt");
    const double bottom = door.boundingRect().bottom();
    // The door's width is taken at 55% of the way from its bottom to the belt. The front edge is x
    // = 0 and the rear edge x = 100.
    const Range span = crossX(door, mix(bottom, crossY(belt, door.boundingRect().center().x()).mid(), 0.55));
    return {[=](double x, double y) {
                const double along = percent(span.high, span.low, x);
                return Point(along, percent(bottom, crossY(belt, along).mid(), y));
            },
            body.mm};
}

Frame spoilerFrame(const SideBody& body) {
    const Point foot = body.spoilerFoot();
    const double squash = spoilerSquash(body);
    return {[=, &body](double x, double y) {
                const double along = std::max(foot.x() - x * body.mm, 2.0);
                // Feet follow the body; a blade stays level.
                const double deck = body.top(std::max(along, foot.x() + 40 * body.mm)).y();
                // Positive y is squashed and measured from the foot, so it is level for every x.
                // Zero and below are measured from the body's top, sampled no further back than 40
                // mm ahead of the foot.
                return Point(along, y > 0 ? foot.y() - y * body.mm * squash : deck - y * body.mm);
            },
            body.mm};
}

/// Percent of the arch's radius from a hub.
Frame hubFrame(const SideBody& body, Axle axle) {
    Frame frame = frameAt(body.hub(axle), body.mm * body.car.archRadius / 100, -1);
    // One unit of this frame is a hundredth of the arch radius, 3.5 mm for a radius of 350, so the
    // true millimetre has to be put back for sizes given in millimetres.
    frame.mm = body.mm;
    return frame;
}

/// Shrunk on a tall car, to stay in view.
Frame antennaFrame(const SideBody& body) {
    constexpr double kTallest = 420;
    const Point foot = body.antennaFoot();
    // At the smaller scale, something 420 mm tall ends 2 units below the top of the view.
    return frameAt(foot, std::min(body.mm, (foot.y() - 2) / kTallest), -1);
}

std::vector<Frame> framesAtPoints(const SideBody& body, const QString& field) {
    std::vector<Frame> frames;
    // Dropping the semicolons joins the field's groups into one run of keys, each of which yields
    // a frame.
    for (const Key& key : parseKeys(body.field(field).remove(';')))
        frames.push_back(frameAt(body.at(key.x, key.y), body.mm, -1));
    return frames;
}

}  // namespace

// Fenders stand for the front arch and Body for the rear one. Kinds with no place on a side view
// get an empty list. Most frames refer back to this body, so they must not be used after it is
// gone.
std::vector<Frame> SideBody::framesOf(PartCategory kind) const {
    switch (kind) {
        case PartCategory::FrontBumper: return {bumperFrame(*this, Axle::Front)};
        case PartCategory::RearBumper: return {bumperFrame(*this, Axle::Rear)};
        case PartCategory::SideSkirts: return {skirtFrame(*this)};
        case PartCategory::Hood: return {hoodFrame(*this)};
        case PartCategory::Roof: return {roofFrame(*this)};
        case PartCategory::Trunk: return {tailFrame(*this)};
        case PartCategory::Doors: return {doorFrame(*this)};
        case PartCategory::Spoiler: return {spoilerFrame(*this)};
        case PartCategory::Fenders: return {hubFrame(*this, Axle::Front)};
        case PartCategory::Body: return {hubFrame(*this, Axle::Rear)};
        case PartCategory::Mirrors: return framesAtPoints(*this, "mirror");
        case PartCategory::Handles: return framesAtPoints(*this, "handles");
        case PartCategory::Antenna: return {antennaFrame(*this)};
        default: return {};
    }
}

}  // namespace cars
