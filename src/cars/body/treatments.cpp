/*
 * Shapes the parts that depend on the car's own lines: arch flares and trim, louvres, visors, a
 * carbon skin and the metal of an apron. A piece's material is looked up in a table, and the
 * function found there receives a Job with the part, the car, a size and an axle. It adds layers
 * to the part and sometimes a sculpting step, which is stored as a callback and so holds copies of
 * what it needs. Factory trim around the wheels fills in a Job of its own and shares the same
 * helpers.
 */
#include "cars/body/treatments.h"

#include "cars/body/end_body.h"
#include "cars/body/side_body.h"
#include "cars/fittings/surfaces.h"

namespace cars {
namespace {

// Lives only for one call and owns nothing, so callbacks stored in the part must not keep a
// reference to it.
struct Job {
    Part& part;
    const Coachwork& coach;
    /// Millimetres, for the treatments that take a size.
    double size;
    Axle axle;

    // The cast throws std::bad_cast for the other kind of body, so code that serves both views
    // asks isSide() first.
    const SideBody& side() const { return dynamic_cast<const SideBody&>(coach.body); }
    const EndBody& end() const { return dynamic_cast<const EndBody&>(coach.body); }
};

/// The part of an arch line that is above the sill.
Line aboveSill(const SideBody& body, Axle axle, double grow) {
    // The cut is made in order: find the crossings at the sill, drop the points at or below it,
    // then close both ends exactly on it. At least one point must remain, or there is no first and
    // last to compare.
    Line line = body.arch(axle, grow);
    const double sill = body.exposes(axle) ? body.hub(axle).y() - 40 * body.mm : body.floor() - 110 * body.mm;
    const Range feet = crossX(line, sill);
    line.removeIf([&](Point point) { return point.y() >= sill; });
    // The line may run either way, and the new feet must go on at matching ends or it would cross
    // itself.
    const bool leftFirst = line.first().x() < line.last().x();
    line.prepend({leftFirst ? feet.low : feet.high, sill});
    return line << Point(leftFirst ? feet.high : feet.low, sill);
}

Line archBand(const SideBody& body, Axle axle, double from, double to) {
    // Both lines run the same way, so the second is reversed to make one closed ring.
    return aboveSill(body, axle, from) + reversed(aboveSill(body, axle, to));
}

/// Tinted lacquer over the weave, so that the paint still shows.
void carbonSkin(const Job& job) {
    // Walks a copy of the layers, because each pass adds a Bodywork layer to the part and would
    // otherwise meet its own skins.
    for (const Layer& sheet : std::deque(job.part.layers())) {
        if (sheet.finish != Layer::Finish::Bodywork) continue;
        Layer& skin = job.part.add(Layer::Finish::Bodywork, sheet.base.path, carbonWeave(0.86));
        // The skin repeats the sheet's marks and cutouts, so that holes stay open and details stay
        // visible on top of it.
        skin.marks = sheet.marks;
        skin.cutouts = sheet.cutouts;
    }
}

void flare(const Job& job) {
    const SideBody& body = job.side();
    const double size = job.size + body.car.cladding * 0.5;
    // The band starts 6 mm inside the arch edge, which leaves no gap between flare and body.
    const Line band = archBand(body, job.axle, -6, size);
    const Line rim = aboveSill(body, job.axle, size);
    job.part.add(Layer::Finish::Shadow, stroke(rim), black(0.2), 2.6);
    job.part.sculpting.emplace_back([band, rim, width = size * body.mm](Relief& relief) {
        relief.alongside(rim, width + 4, [&](Relief::Cell& cell, const Relief::Near& near) {
            if (!near.inside) return;
            // The slope depends on the share of the width inwards from the rim. For a flare 8
            // units wide, a cell 2.4 units in is at 0.3 and gets 0.72; beyond 0.76 the metal is
            // almost flat.
            const double slope = ramp({{0, 1.3}, {.3, .72}, {.6, .4}, {.7, .36}, {.76, .02}}, near.distance / width);
            cell.up = -near.toLine.y() * slope - 0.1 * std::abs(near.toLine.x());
            cell.right = near.toLine.x() * slope * 0.8;
        });
    });
    job.part.add(Layer::Finish::Bodywork, area(band)).with(area(band), black(0.45), 1.2);
}

void flareRivets(const Job& job) {
    // Follows the rim of a flare of the same size. The first and last points, the feet that
    // aboveSill() added, are left out.
    const Line path = aboveSill(job.side(), job.axle, job.size + job.side().car.cladding * 0.5);
    material("rivets").apply(job.part, job.coach.body, path.mid(1, path.size() - 2), {});
}

void archChrome(const Job& job) {
    // The tube's centre line lies half its size outside the arch, so a 30 mm tube covers 0 to 30
    // mm from the edge.
    tube(job.part, aboveSill(job.side(), job.axle, job.size / 2), job.size * job.side().mm, 0xc3cad2);
}

void archPlastic(const Job& job) {
    plastic(job.part, area(archBand(job.side(), job.axle, -6, job.size)));
}

/// Slats down the rear window, or the back of the side glass.
void louvres(const Job& job) {
    const Body& body = job.coach.body;
    if (body.car.open) return;
    const Path glass = job.coach.glass.others;
    const QRectF bounds = glass.boundingRect();
    // Both loops advance by a multiple of the pitch, so the size must be above zero.
    const double pitch = job.size * body.mm;
    Path slats;
    if (body.isSide()) {
        const double doors = area(body.shapes("doors")).boundingRect().left();
        // Slats start at the back of the glass and stop before the doors. With a pitch of 5, glass
        // from x = 100 and doors at 115, the first covers 103 to 108 at its foot; the next, from
        // 111.5, would end at 116.5 and is dropped.
        for (double x = bounds.left() + pitch * 0.6; x + pitch < doors; x += pitch * 1.7) {
            slats.addPath(area(Line{{x, bounds.bottom()},
                                    {x + pitch, bounds.bottom()},
                                    {x + pitch * 3.5, bounds.top() - 1},
                                    {x + pitch * 2.5, bounds.top() - 1}}));
        }
    } else {
        for (double y = bounds.top() + pitch * 0.3; y < bounds.bottom(); y += pitch)
            slats.addPath(slab(0, y, kViewBox.right(), y + pitch * 0.62));
    }
    if (!slats.isEmpty()) glossy(job.part, slats & glass);
}

/// A painted band across the top of the windscreen, and deflectors along the top of the side glass.
void visor(const Job& job) {
    const Body& body = job.coach.body;
    Path glass = job.coach.glass.windscreen;
    if (body.isSide() && !body.car.open) glass = area(body.shapes("windows"));
    // Taking away the same glass moved down by the size leaves just a strip along its top edge.
    glossy(job.part, glass - glass.translated(0.013, job.size * body.mm));
}

struct Treatment {
    const char* name;
    void (*apply)(const Job&);
};

// The names are matched against a piece's material, so renaming one here breaks the designs that
// use it.
constexpr std::array<Treatment, 7> kTreatments{{{"carbonSkin", carbonSkin},
                                                {"flare", flare},
                                                {"flareRivets", flareRivets},
                                                {"archChrome", archChrome},
                                                {"archPlastic", archPlastic},
                                                {"louvres", louvres},
                                                {"visor", visor}}};

void mudguards(const Job& job) {
    const QRectF tyre = job.end().tyre();
    const double drop = job.end().isFront() ? 0.36 : 0.7;
    // The guard is a share of the tyre's height but starts 14 units above it. For a tyre 100 units
    // tall, the front one is 36 high and ends 22 below the tyre's top.
    const Path guard = box({tyre.left() - 6, tyre.top() - 14, tyre.width() + 10, tyre.height() * drop}, 20);
    glossy(job.part, guard);
    // Mirrors x to 2 * kCentreX - x for the wheel on the other side.
    glossy(job.part, QTransform(-1, 0, 0, 1, 2 * kCentreX, 0).map(guard));
}

}  // namespace

// The piece's shapes field holds a plain number here, the size in millimetres. An unknown material
// returns false and leaves the part untouched.
bool applyTreatment(Part& part, const Coachwork& coach, PartCategory kind, const Piece& piece) {
    const auto found =
        std::ranges::find_if(kTreatments, [&](const Treatment& each) { return piece.material == each.name; });
    if (found == kTreatments.end()) return false;
    // Kinds other than Fenders get the rear arch; treatments that have no use for an arch ignore
    // the axle.
    found->apply({part, coach, piece.shapes.toDouble(), Axle::Rear});
    // Fenders come as a set, for both arches.
    if (kind == PartCategory::Fenders) found->apply({part, coach, piece.shapes.toDouble(), Axle::Front});
    return true;
}

void addArchTrim(Part& part, const Coachwork& coach, PartCategory kind) {
    const Body& body = coach.body;
    if (kind != PartCategory::Fenders && kind != PartCategory::Body) return;
    const Job job{part, coach, 70, kind == PartCategory::Fenders ? Axle::Front : Axle::Rear};
    if (!body.isSide()) {
        // From the front the guards belong to Fenders and from the rear to Body, so each end view
        // draws them once.
        if (body.car.cycleFenders && (kind == PartCategory::Fenders) == job.end().isFront()) mudguards(job);
    } else if (job.side().exposes(job.axle)) {
        flare(job);
    } else if (body.car.cladding > 0) {
        plastic(part, area(job.side().arch(job.axle, body.car.cladding)) & coach.shell);
    }
}

// Queues a step that bends the part's surface and adds no layer. An apron 200 mm tall blends over
// its top 100 mm and flares over its bottom 85 mm; one 100 mm tall uses 50 and 60.
void formApron(Part& part, const Body& body, const QRectF& apron) {
    part.sculpting.emplace_back([apron, mm = body.mm, side = body.isSide()](Relief& relief) {
        const double blend = std::min(130 * mm, apron.height() * 0.5);
        const double hem = std::min(85 * mm, apron.height() * 0.6);
        relief.each(apron.adjusted(-4, 0, 4, 4), [&](Relief::Cell& cell, int x, int y) {
            // The share is 0 at the apron's top, where the existing form is kept, and 1 once the
            // blend is over, which avoids a crease.
            const double share = ease(apron.top(), apron.top() + blend, y);
            // The cells reach 4 units past the apron's sides, so the position has to be limited to
            // its edges.
            const double across = std::clamp((x - apron.center().x()) / (apron.width() / 2), -1.0, 1.0);
            cell.up = mix(cell.up, ramp({{0, .3}, {.3, .7}, {.6, .3}, {1, -.16}, {2, -.2}}, (apron.bottom() - y) / hem),
                          share);
            cell.right = mix(cell.right, side ? 0.15 * across : cornerTurn(across), share);
        });
    });
}

}  // namespace cars
