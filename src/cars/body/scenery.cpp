/*
 * Draws what surrounds the panels: ground shadow, underglow, cabin, underside, arch linings and
 * headlight beams. Soft light and shade are built from several hazes over one another, the broad
 * faint ones first and the small strong ones last. Where the side view differs from the front and
 * rear, the code asks for the body's actual class, because hubs and tyres are measured differently
 * there. Each function returns a new sketch or part and keeps no state between calls.
 */
#include "cars/body/scenery.h"

#include "cars/body/end_body.h"
#include "cars/fittings/surfaces.h"

namespace cars {
namespace {

constexpr QRgb kUnderside = 0x090a0c;
constexpr QRgb kHeadlining = 0x2a2e36;
// A haze about the picture's middle with this half width ends 1 unit from the left edge, so it is
// not cut off there.
constexpr double kWidestHaze = kCentreX - 1;

void sideInterior(Part& part, const Coachwork& coach, const SideBody& body) {
    const Blueprint& car = body.car;
    // Runs from axle to axle. With a sill at 250 it reaches from 310 down to 200, so its top is
    // tucked behind the bodywork and its lower part shows beneath the car.
    part.add(box({body.at(car.axles[1], car.sill + 60), body.at(car.axles[0], car.sill * 0.8)}, 4), rgb(kUnderside));
    const Path windows = area(body.shapes("windows"));
    for (const Path& glass : {coach.glass.windscreen, coach.glass.others}) {
        if (!glass.isEmpty()) part.add(glass, farGlass(glass.boundingRect()));
    }
    if (!windows.isEmpty()) {
        // The far side's windows show a little lower and shorter, framed by the roof lining.
        const QRectF bounds = windows.boundingRect();
        // Narrows the windows about their own centre and lowers them by 50 mm. With the centre at
        // x 400, 0.94 * 400 + 24 is 400 again, so the middle stays in place.
        const QTransform far(0.94, 0, 0, 1, bounds.center().x() * 0.06, 50 * body.mm);
        part.add(windows, rgb(kHeadlining)).with(far.map(windows), farGlass(bounds));
    }
    const Path dashboard =
        area(frameAt(body.head(), body.mm, -1).trace(u"r50 -1000,-190 -640,-125 -560,-160 -580,-420 -1000,-420"));
    // Cut to the outline so that the dashboard cannot stick out of the car.
    part.add(dashboard & area(body.outline()), rgb(0x15171a));
}

void endInterior(Part& part, const Coachwork& coach, const EndBody& body) {
    const double inner = body.tyre().left() - kCentreX;
    // The underside hangs part of the way from the floor to the ground. With the floor at 300 and
    // the ground at 340 it ends at 311.2, or at 314.4 on an off-road car.
    const double belly = mix(body.floor(), groundY(body.view), body.car.offroad ? 0.36 : 0.28);
    // Normally it runs 10 units in behind the tyres so that no gap opens beside them. With cycle
    // fenders the wheels stand free, so it keeps to the width of the body.
    const double reach = body.car.cycleFenders ? body.halfWidth(body.floor() - 8) : inner + 10;
    part.add(box({Point(kCentreX - reach, body.floor() - 30), Point(kCentreX + reach, belly)}, 14), rgb(kUnderside));
    if (body.car.offroad || body.car.cycleFenders) {
        // The axle tube lies at half the tyre's diameter, the height of the wheel's centre, and
        // spans the gap between the tyres.
        const double hub = body.heightY(body.car.tyreDiameter / 2);
        tube(part, Line{{kCentreX - inner, hub}, {kCentreX + inner, hub}}, 70 * body.mm, 0x2a2d33);
    }
    const Path glass = coach.glass.windscreen + coach.glass.others;
    if (body.car.open) {
        part.add(glass, rgb(0xb9d0e6, 0.6));
    } else {
        part.add(glass, rgb(kHeadlining))
            .with(area(scaled(body.screen(), 0.82, 0.68)), farGlass(body.screen().boundingRect()));
    }
}

}  // namespace

Sketch groundShadow(const Body& body) {
    Sketch sketch;
    const double ground = groundY(body.view);
    // An off-road car gets a fainter broad shadow. The dark patches close to the ground are the
    // same for every car.
    const double ambient = body.car.offroad ? 0.25 : 0.55;
    if (const auto* side = dynamic_cast<const SideBody*>(&body)) {
        const double half = body.car.drawnLength / 2;
        haze(sketch, {kCentreX, ground - 10}, half, 26, black(ambient), 0.4);
        haze(sketch, {kCentreX, ground - 1}, std::min(half * 1.06, kWidestHaze), 13, black(0.85), 0.6);
        for (const Axle axle : {Axle::Front, Axle::Rear})
            haze(sketch, {side->hub(axle).x(), ground}, 52, 4, black(0.9), 0.45);
        return sketch;
    }
    // A body that is neither a side nor an end view would make this cast throw.
    const QRectF tyre = dynamic_cast<const EndBody&>(body).tyre();
    const double half = tyre.right() - kCentreX;
    haze(sketch, {kCentreX, ground - 21}, half + 6, 36, black(ambient), 0.5);
    haze(sketch, {kCentreX, ground - 4}, half + 44, 20, black(0.92), 0.55);
    // The second place mirrors the tyre about the middle: with the centre at 400, a tyre at 520
    // gives 280.
    for (const double x : {tyre.center().x(), 2 * kCentreX - tyre.center().x()})
        haze(sketch, {x, ground}, tyre.width() * 0.8, 5, black(0.9), 0.45);
    return sketch;
}

Sketch underglow(const Body& body) {
    const double half = body.outline().boundingRect().width() / 2;
    const double ground = groundY(body.view);
    Sketch sketch;
    if (body.isSide()) {
        haze(sketch, {kCentreX, ground - 2}, std::min(half * 1.1, kWidestHaze), 40, white(1), 0.1);
        haze(sketch, {kCentreX, ground - 8}, half * 0.95, 22, white(1), 0.5);
    } else {
        haze(sketch, {kCentreX, ground - 16}, half * 1.45, 35, white(1), 0.1);
        haze(sketch, {kCentreX, ground - 18}, half * 1.05, 26, white(1), 0.5);
    }
    return sketch;
}

Part interior(const Coachwork& coach) {
    Part part;
    if (const auto* side = dynamic_cast<const SideBody*>(&coach.body)) {
        sideInterior(part, coach, *side);
    } else {
        endInterior(part, coach, dynamic_cast<const EndBody&>(coach.body));
    }
    // Added last, so that it covers what runs in behind the bodywork, such as the top of the
    // underside. In side view the shell leaves out the screens, windows and arches, and the cabin
    // stays visible through them.
    part.add(coach.shell, rgb(0x16181c));
    return part;
}

Sketch scuttle(const Coachwork& coach) {
    const QRectF screen = coach.glass.windscreen.boundingRect();
    Sketch sketch;
    // The oval is centred 3 units below the glass and is slightly wider than it, so only its flat
    // upper curve shows, about 11 units high in the middle.
    sketch.add(area(oval({kCentreX, screen.bottom() + 3}, screen.width() * 0.53, 14)) & coach.glass.windscreen,
               downward(screen, {{0.8, rgb(0x24272d)}, {1, rgb(0x0d0e11)}}));
    return sketch;
}

Sketch archLining(const SideBody& body, Axle axle) {
    Sketch sketch;
    // An exposed wheel has no arch cut into the body, so there is nothing to line.
    if (body.exposes(axle)) return sketch;
    // The arch is grown by 10 so that the lining runs in behind the edge of the opening and leaves
    // no gap.
    sketch.add(area(body.arch(axle, 10)) & area(body.outline()),
               radial(body.hub(axle), body.car.archRadius * body.mm * 1.2, {{0.3, rgb(0x1d1f23)}, {1, rgb(0x040405)}}));
    return sketch;
}

Sketch headlightBeam(const Body& body, int flank, double drop) {
    QRectF lamp;
    for (const Line& each : body.shapes("head")) {
        // Only the lamps right of the middle are measured, and flank then mirrors their common
        // centre. With the middle at 400 and a centre at 560, a flank of -1 gives 240.
        if (each.boundingRect().center().x() > kCentreX) lamp |= each.boundingRect();
    }
    const Point source(kCentreX + flank * (lamp.center().x() - kCentreX), lamp.center().y() + drop);
    // The distance to the nearer side of the picture limits the light. The haze on the ground is
    // moved 20 outwards and made 24 narrower, so it still ends 4 units inside.
    const double room = std::min(source.x(), kViewBox.right() - source.x());
    const QColor cold = rgb(0xbfe0ff);

    Sketch sketch;
    haze(sketch, {source.x() + flank * 20, groundY(body.view)}, room - 24, 19, rgb(cold.rgb(), 0.6), 0.1);
    haze(sketch, source, std::min(room, 190.0), std::min(kViewBox.bottom() - source.y(), 140.0), rgb(cold.rgb(), 0.42),
         0);
    haze(sketch, source, lamp.width() * 0.5 + 34, lamp.height() * 0.5 + 28, rgb(0xe6f3ff, 0.9), 0.1);
    haze(sketch, source, lamp.width() * 0.42 + 6, lamp.height() * 0.42 + 6, white(1), 0.5);
    haze(sketch, source, room, 4, white(0.95), 0);
    // Three lines cross in the lamp, one at 90 degrees and the others 62 to either side. Each is
    // 128 long and fades to nothing at both ends, where the gradient's radius of 64 runs out.
    for (const double degrees : {28.0, 90.0, 152.0}) {
        const Point arm = polar(64, degrees + 90);
        sketch.add(segment(source - arm, source + arm), radial(source, 64, {{0, white(0.9)}, {1, white(0)}}), 1.6);
    }
    return sketch;
}

}  // namespace cars
