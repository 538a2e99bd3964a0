#include "cars/assembly/assembly.h"
#include "cars/body/side_body.h"
#include "cars/cabin/cabin_parts.h"

namespace cars {
namespace {

using enum PartCategory;
using Fixture = ViewArt::Fixture;

constexpr double kLowerings = 25;
/// A tyre of this size, a dozen steps above stock, touches its marker.
constexpr double kLargestTyre = 1.092;

void addCabin(stage::Node& view, const ArtPtr& art, const SideBody& body) {
    const Blueprint& car = body.car;
    const Point head = body.head();
    view.adopt(makeFixture("dash", art, Fixture::Interior))
        .adopt(makeSteeringWheel(View::Side, body.mm))
        .moveTo(head + Point(480, 270) * body.mm);

    // A back seat sits as low as it must to stay under the roof.
    Point bench = car.backSeatX ? body.at(*car.backSeatX, car.headHeight - 30) : head;
    if (!car.open) bench.setY(std::max(bench.y(), body.top(bench.x() - 290 * body.mm).y() + 150 * body.mm));
    view.adopt(makeBackSeat("backseat", View::Side, body.mm, car.backSeatX ? car.width * 0.7 : 0)).moveTo(bench);
    // The passenger sits a little ahead, or the driver would hide them.
    view.adopt(makeSeat("seatsp", View::Side, body.mm)).moveTo(head + Point(90 * body.mm, 0));
    view.adopt(makeSeat("seatsd", View::Side, body.mm)).moveTo(head);
    view.adopt(makeRearViewMirror("rvm", View::Side, body.mm))
        .moveTo(body.windscreenTop() + Point(car.open ? -10 : -20, 55) * body.mm);
    addTint(view, art);
}

/// Lies below the stock front bumper, and never much below the ground. The bumper is measured only when this is.
class LoweringLimit final : public stage::Node {
public:
    explicit LoweringLimit(ArtPtr art) : Node("maxlowering"), art_(std::move(art)) {}

    QRectF bounds() const override {
        const double chin = art_->part(FrontBumper, career::kStockVariant).finish->bounds().bottom();
        return {kCentreX, std::min(chin + kLowerings, groundY(View::Side) + 2), kViewBox.right() - kCentreX, 20};
    }

private:
    ArtPtr art_;
};

void addMarkers(stage::Node& view, const ArtPtr& art, const SideBody& body, const WheelFit& wheel) {
    for (const auto& [name, axle] : {std::pair("maxwheelf", Axle::Front), std::pair("maxwheelr", Axle::Rear)}) {
        view.add(name).setBounds({-10, -4, 20, 4}).moveTo(body.hub(axle) - Point(0, wheel.tyreRadius * kLargestTyre));
    }
    view.add<LoweringLimit>(art);
}

}  // namespace

void assembleSide(stage::Node& view, const ArtPtr& art) {
    const auto& body = dynamic_cast<const SideBody&>(art->body());
    const WheelFit wheel = stockWheel(body.car, body.mm);
    const auto mount = [&](Axle axle) { addWheel(view, axle, body.hub(axle), wheel, body.car.archRadius * body.mm); };

    addCabin(view, art, body);
    view.adopt(makeFixture("liningf", art, Fixture::FrontLining));
    view.adopt(makeFixture("liningr", art, Fixture::RearLining));
    mount(Axle::Rear);
    if (!body.exposes(Axle::Front)) mount(Axle::Front);

    addPanels(view, art, {Antenna, Spoiler, Doors, Hood, Roof, FrontBumper});
    addRearBumperAndExhaust(view, art);
    addPanels(view, art, {PartCategory::Body, Trunk, Fenders, SideSkirts});
    view["doors"].insert(0, makeFixture("glazing", art, Fixture::Glazing));
    stage::Node& other = view.adopt(makeFixture("other", art, Fixture::Trim));
    for (const Line& spare : body.shapes("spare")) {
        const QRectF tyre = spare.boundingRect();
        other.adopt(makeEndTyre("spare", Flank::Left, tyre.size(), body.car.offroad)).moveTo(tyre.center());
    }
    view.adopt(makePlainPart(art, Headlights));
    view.adopt(makePlainPart(art, Taillights));
    if (body.exposes(Axle::Front)) {
        mount(Axle::Front);
        // With no arch behind it, the paint would show between the spokes.
        view["rotorsf"].addPicture(stage::filled(disc({}, wheel.rimRadius * kLargestTyre), rgb(0x0a0b0d))).setIndex(0);
    }
    addPanels(view, art, {Handles, Mirrors});
    addMarkers(view, art, body, wheel);
}

}  // namespace cars
