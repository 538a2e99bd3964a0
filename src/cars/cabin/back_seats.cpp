/*
 * Sketches what stands behind the front seats, in millimetres with y growing downwards.
 * sketchBackSeat() describes the space as a Bay for the view and the car's width, then hands it to
 * the design that the variant picks. The designs place their shapes from the bay's edges and rows,
 * so one function serves side and end views, with or without seats. Shapes are added from back to
 * front.
 */
#include "cars/cabin/cabin_art.h"

namespace cars {
namespace {

// Every design runs down to this level.
constexpr double kBottom = 620;
/// What a two-seater has in place of a bench: this wide, and this far behind the front seats.
constexpr double kBulkheadWidth = 1000;
constexpr double kBulkheadSetBack = 170;

/// The room behind the front seats, as one view sees it.
struct Bay {
    bool side;
    // False on a two-seater, where a bulkhead takes the place of the bench.
    bool seats;
    /// The extent of the backrest.
    double left;
    // In an end view the bay is centred on x = 0, so this is also half its width. The roll cage
    // and the speakers rely on that.
    double right;

    double centre() const { return (left + right) / 2; }
    QRectF from(double top) const { return {QPointF(left, top), QPointF(right, kBottom)}; }
    /// The middles of `count` things in a row, of which the side view shows only one.
    std::vector<double> row(int count) const {
        // From the side the things in a row hide one another, so one at the centre stands for all.
        if (side) return {centre()};
        std::vector<double> places;
        places.reserve(static_cast<std::size_t>(count));
        // Each thing sits in the middle of an equal share. Two in a bay from -600 to 600 stand at
        // -300 and 300.
        for (int i = 0; i < count; ++i) places.push_back(mix(left, right, (i + 0.5) / count));
        return places;
    }
};

QRectF upright(double centreX, double top, double width, double height) {
    return {centreX - width / 2, top, width, height};
}

void bench(Sketch& sketch, const Bay& bay) {
    if (bay.seats) {
        // The headrests go in first and end at 150, so the backrest, which starts at 130, covers
        // their lower 20 mm.
        for (const double x : bay.row(2)) addCushion(sketch, box(upright(x, 15, bay.side ? 115 : 230, 135), 50));
    }
    addCushion(sketch, box(bay.from(bay.seats ? 130 : 200), 70));
}

void buckets(Sketch& sketch, const Bay& bay) {
    sketch.add(box(bay.from(190), 30), rgb(0x16181c));
    const Path back = bay.side ? shapeOf(u"r50 -70,-50 40,-50 70,160 130,620,0 -60,620,0")
                               : symmetric(u"r55 95,-50 125,110 215,180 220,620,0");
    // Without seats the backs are lowered by 90 mm. The ribs go onto the cushion layer just added.
    for (const double x : bay.row(2)) addTrim(addCushion(sketch, back.translated(x, bay.seats ? 0 : 90)), Trim::Ribs);
}

void lounge(Sketch& sketch, const Bay& bay) {
    addTrim(addCushion(sketch, box(bay.from(90), 60)), Trim::Quilt);
    // The padded roll is added last and overlaps the top of the backrest.
    addTrim(addCushion(sketch, box({bay.left, 50, bay.right - bay.left, 110}, 55)), Trim::Flutes);
}

void addTubing(Sketch& sketch, const Path& tubes) {
    constexpr double kBore = 46;
    // One path is stroked three times: the tube, a narrower shade shifted down and right, and a
    // thin highlight shifted up and left, which makes it look round.
    sketch.add(Layer::Finish::Painted, tubes, {}, kBore)
        .with(tubes.translated(9, 14), black(0.4), kBore * 0.45)
        .with(tubes.translated(-5, -9), white(0.55), kBore * 0.2);
}

void rollCage(Sketch& sketch, const Bay& bay) {
    constexpr double kTop = -50;
    if (bay.side) {
        // The stay runs down to the rear and is added before the hoop, which therefore covers
        // their joint.
        addTubing(sketch, segment({bay.right - 20, kTop + 20}, {bay.left - 60, 330}));
        return addTubing(sketch, segment({bay.right - 20, kTop}, {bay.right + 30, kBottom}));
    }
    const double top = bay.right * 0.8;
    // The two braces cross. With the bay's right edge at 600 they start at -480 and 480 and end at
    // 600 and -600.
    for (const double side : {-1, 1}) addTubing(sketch, segment({side * top, kTop + 20}, {-side * bay.right, 400}));
    addTubing(sketch, stroke(openCurve({{bay.left, kBottom},
                                        {bay.left, 220, 60},
                                        {-top, kTop, 110},
                                        {top, kTop, 110},
                                        {bay.right, 220, 60},
                                        {bay.right, kBottom}})));
}

void speakers(Sketch& sketch, const Bay& bay) {
    addCushion(sketch, box(bay.from(-20), 36));
    // Three speakers stand two thirds of the half width apart, and dividing by 3.4 keeps them from
    // touching. For a half width of 400 the radius is about 118 and the centres are about 267
    // apart.
    const double radius = bay.side ? 120 : std::min(135.0, bay.right / 3.4);
    for (const double x : bay.row(3)) {
        const Point centre(x + (bay.side ? 50 : 0), radius + 10);
        // Seen from the side, a ring narrows to 35% of its width.
        const auto ring = [&](double share) {
            return area(oval(centre, radius * share * (bay.side ? 0.35 : 1), radius * share));
        };
        sketch.add(ring(1), chrome(ring(1).boundingRect()))
            .with(ring(0.88), rgb(0x0b0c0e))
            .with(ring(0.7), downward(ring(0.7).boundingRect(), {{0, rgb(0x111317)}, {1, rgb(0x7d8592)}}))
            .with(ring(0.74), rgb(0x35e3f5), 7)
            .with(ring(0.3), downward(ring(0.3).boundingRect(), {{0, rgb(0x8a929e)}, {1, rgb(0x0b0c0e)}}));
    }
}

void bottles(Sketch& sketch, const Bay& bay) {
    const Path bottle = symmetric(u"r10 24,10 26,50 82,100,60 82,620,0");
    for (const double x : bay.row(4)) {
        sketch.add(box(upright(x, -25, 36, 50), 6), rgb(0xd9b04a));
        sketch.add(box(upright(x, -45, 84, 26), 10), chrome(upright(x, -45, 84, 26)));
        // The shading comes after the label, so that the label darkens towards the edges along
        // with the bottle.
        sketch.add(Layer::Finish::Painted, bottle.translated(x, 0))
            .with(box(upright(x, 150, 110, 90), 8), white(0.85))
            .with(box(upright(x, 180, 110, 30)), rgb(0xff7a14))
            .with(bottle.translated(x, 0),
                  linear({x - 82, 0}, {x + 82, 0},
                         {{0, black(0.4)}, {0.3, white(0.45)}, {0.45, white(0)}, {1, black(0.6)}}));
    }
    // Added after the whole row, so that the strap passes in front of every bottle.
    const QRectF strap(bay.left, 270, bay.right - bay.left, 34);
    sketch.add(box(strap, 8), chrome(strap));
}

// The order is the variants' order, starting from 1. A list shorter than kBackSeats would leave
// null pointers at its end.
constexpr std::array<void (*)(Sketch&, const Bay&), kBackSeats> kDesigns{bench,    buckets,  lounge,
                                                                         rollCage, speakers, bottles};

}  // namespace

// A width of 0 means a two-seater. Seen from the side, the backrest then moves from -250..-80 to
// -420..-250; from an end it becomes 1000 mm wide.
Sketch sketchBackSeat(int variant, View view, double width) {
    const bool seats = width > 0;
    const double half = (seats ? width : kBulkheadWidth) / 2;
    const double setBack = seats ? 0 : kBulkheadSetBack;
    const Bay bay =
        view == View::Side ? Bay{true, seats, -250 - setBack, -80 - setBack} : Bay{false, seats, -half, half};
    Sketch sketch;
    // at() throws std::out_of_range for a variant outside 1 to kBackSeats; 0 wraps round to a huge
    // index.
    kDesigns.at(static_cast<std::size_t>(variant - 1))(sketch, bay);
    return sketch;
}

}  // namespace cars
