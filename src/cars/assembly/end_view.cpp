/*
 * Stacks the children of the front and rear drawings, from the farthest to the nearest.
 * assembleEnd() lays down what both share, the tyres and the interior, and then hands over to the
 * front or the rear order. Later steps look up earlier children by name, so the order decides both
 * what covers what and whether a lookup succeeds.
 */
#include "cars/assembly/assembly.h"
#include "cars/body/end_body.h"
#include "cars/cabin/cabin_parts.h"

namespace cars {
namespace {

using enum PartCategory;
using Fixture = ViewArt::Fixture;

// The body gives only the right-hand tyre; the left one is mirrored about the centre line. With
// the centre at 300 and the tyre at 420, the left goes to 180.
void addTyres(stage::Node& view, const EndBody& body) {
    const QRectF tyre = body.tyre();
    view.adopt(makeEndTyre("tiresl", Flank::Left, tyre.size(), body.car.offroad))
        .moveTo(2 * kCentreX - tyre.center().x(), tyre.center().y());
    view.adopt(makeEndTyre("tiresr", Flank::Right, tyre.size(), body.car.offroad)).moveTo(tyre.center());
}

void addSeats(stage::Node& view, const EndBody& body) {
    // The driver changes sides between the drawings, since the car is seen from opposite ends.
    const int driversFlank = body.isFront() ? 1 : -1;
    view.adopt(makeSeat("seatsp", body.view, body.mm)).moveTo(body.head(-driversFlank));
    view.adopt(makeSeat("seatsd", body.view, body.mm)).moveTo(body.head(driversFlank));
}

// A model without a back seat still gets the child, with width 0, because ride height expects
// `backseat` in every drawing.
void addBackSeat(stage::Node& view, const EndBody& body) {
    const double width = body.car.backSeatX ? body.car.width * 0.62 : 0;
    view.adopt(makeBackSeat("backseat", body.view, body.mm, width))
        .moveTo(kCentreX, body.heightY(body.car.headHeight - 40));
}

void addRearViewMirror(stage::Node& view, const EndBody& body) {
    view.adopt(makeRearViewMirror("rvm", body.view, body.mm)).moveTo(kCentreX, body.screen().boundingRect().top());
}

void assembleFront(stage::Node& view, const ArtPtr& art, const EndBody& body) {
    addBackSeat(view, body);
    addSeats(view, body);
    addRearViewMirror(view, body);
    addTint(view, art);
    addPanels(view, art, {Antenna, Mirrors, Body, Fenders, Roof, Hood});
    view.add<Bumper>(art, FrontBumper);

    // Inserted at the bottom of the body panel, these three lie behind its paint but in front of
    // the seats and tint, and they move with the body.
    stage::Node& shell = view["body"];
    shell.insert(0, makeSteeringWheel(View::Front, body.mm))
        .moveTo(body.head(1).x(), body.screen().boundingRect().bottom() + 110 * body.mm);
    shell.insert(1, makeFixture("scuttle", art, Fixture::Scuttle));
    shell.insert(2, makeFixture("glazing", art, Fixture::Glazing));
    view.adopt(makeFixture("other", art, Fixture::Trim));
    // Made before the beams, which follow this node's height.
    stage::Node& headlights = view.adopt(makePlainPart(art, Headlights));
    view.adopt(makeBeam("lightP", art, -1, headlights));
    view.adopt(makeBeam("lightD", art, 1, headlights));
}

void addSpareWheel(stage::Node& holder, const EndBody& body) {
    for (const Line& spare : body.shapes("spare")) {
        const QRectF bounds = spare.boundingRect();
        // The scale comes from the drawn spare, not from the body: 120 units across for a 600 mm
        // tyre gives 0.2 and a tyre radius of 60. The dark disc, 4 units smaller, backs the gaps
        // between the spokes.
        const WheelFit wheel = stockWheel(body.car, bounds.width() / body.car.tyreDiameter);
        stage::Node& mount = holder.addPicture(stage::filled(disc({}, wheel.tyreRadius - 4), rgb(0x0a0b0d)), "spare")
                                 .moveTo(bounds.center());
        mount.adopt(makeSideTyre("tyre", wheel));
        mount.adopt(makeRim("rim", wheel));
    }
}

void assembleRear(stage::Node& view, const ArtPtr& art, const EndBody& body) {
    addRearViewMirror(view, body);
    // Without a roof, the only glass is the windscreen, beyond the seats.
    if (body.car.open) addTint(view, art);
    // From behind, the back seat is nearer than the front seats, so it is added after them; the
    // front drawing does the reverse.
    addSeats(view, body);
    addBackSeat(view, body);
    if (!body.car.open) addTint(view, art);
    addPanels(view, art, {Mirrors, Body, Roof, Antenna});
    // In the dash, the glazing of an open car stays behind the seats; in the body, that of a
    // closed car lies in front of them.
    view[body.car.open ? "dash" : "body"].insert(0, makeFixture("glazing", art, Fixture::Glazing));
    view.adopt(makeFixture("other", art, Fixture::Trim));
    // These leave holes for the trim, and whatever is bolted to them covers it.
    addPanels(view, art, {Trunk});
    // Except the spare wheel, which hangs on the tailgate in front of all of it.
    addSpareWheel(view["trunk"], body);
    view.add<Bumper>(art, RearBumper);
    view.adopt(makePlainPart(art, Taillights));
    addPanels(view, art, {Spoiler});
}

}  // namespace

void assembleEnd(stage::Node& view, const ArtPtr& art) {
    // Throws std::bad_cast if the art belongs to a side view.
    const auto& body = dynamic_cast<const EndBody&>(art->body());
    addTyres(view, body);
    view.adopt(makeFixture("dash", art, Fixture::Interior));
    (body.isFront() ? assembleFront : assembleRear)(view, art, body);
}

}  // namespace cars
