/*
 * Draws the rear-view mirror and the charm tied below it, building a sketch from the rearmost
 * layer forward. The variant picks a charm function from a table. Each of these passes its main
 * shape to hang, which adds the string, an edge and the shaded body, then returns the body's layer
 * for details. The stalk and housing are added last, so the housing covers the knot at y 90.
 */
#include "cars/cabin/cabin_art.h"

namespace cars {
namespace {

/// Where the charms are tied on.
constexpr Point kKnot{0, 90};

/// Something on a string, lit from above.
Layer& hang(Sketch& sketch, const Path& shape, QRgb colour) {
    // The string runs 20 into the shape, which is painted over its end: the pool ball's top is at
    // 157 and its string stops at 177.
    const QRectF bounds = shape.boundingRect();
    sketch.add(segment(kKnot, {bounds.center().x(), bounds.top() + 20}), rgb(0xe9e4d8), 4);
    sketch.add(shape, black(0.6), 6);
    return sketch.add(shape, rgb(colour)).wash({{0, white(0.35)}, {0.45, white(0)}, {1, black(0.3)}});
}

void dice(Sketch& sketch) {
    for (const auto& [centre, turn] : {std::pair(Point(-42, 185), -14), {Point(40, 218), 18}}) {
        const QTransform place = QTransform::fromTranslate(centre.x(), centre.y()).rotate(turn);
        Layer& die = hang(sketch, place.map(box({-36, -36, 72, 72}, 14)), 0xfff4f6);
        for (const Point pip : {Point(-18, -18), {18, 18}, {0, 0}, {18, -18}, {-18, 18}}) {
            // The die turned by -14 gets all five pips, the other only the three on the diagonal
            // where x equals y.
            if (turn < 0 || pip.x() == pip.y()) die.with(disc(place.map(pip), 7.5), rgb(0xd81438));
        }
    }
}

void leaf(Sketch& sketch) {
    hang(sketch, symmetric(u"r4 2,140 44,185,40 38,230,40 2,266"), 0x2fc455)
        .with(segment({0, 150}, {0, 255}), black(0.35), 5)
        .with(stroke(Line{{-26, 185}, {0, 210}, {26, 185}}), black(0.35), 4);
}

void mirrorBall(Sketch& sketch) {
    constexpr Point kCentre{0, 205};
    Layer& ball = hang(sketch, disc(kCentre, 52), 0xb9c6dc);
    for (int i = 0; i < 49; ++i) {
        const auto [row, column] = std::div(i, 7);
        const QRectF tile(kCentre + Point(column - 3.5, row - 3.5) * 16, QSizeF(13, 13));
        // Index 0 gives a remainder of 0 and a bright tile. Index 7, in row 1, gives 50 % 3 = 2
        // and is darkened by 0.1 + 3 * 0.1 = 0.4.
        ball.with(box(tile), (i * i + row) % 3 == 0 ? white(0.9) : black(0.1 + i % 4 * 0.1));
    }
}

void grabHandle(Sketch& sketch) {
    hang(sketch, area({oval({0, 215}, 50, 50), oval({0, 215}, 32, 32)}), 0xffd23c);
    sketch.add(box({-15, 95, 30, 92}, 6), rgb(0xf2f4f8)).with(box({-15, 130, 30, 24}), rgb(0xe5202a));
}

void heart(Sketch& sketch) {
    hang(sketch, symmetric(u"r0 0.1,180 22,155,22 62,170,30 54,215,30 0.1,264"), 0xff3d8b)
        .with(disc({-28, 182}, 9), white(0.7));
}

void medal(Sketch& sketch) {
    Line star;
    for (int i = 0; i < 10; ++i) star << Point(0, 210) + polar(i % 2 ? 26 : 60, i * 36);
    hang(sketch, area(star), 0xffc22e).with(disc({0, 210}, 13), black(0.25), 5);
}

void poolBall(Sketch& sketch) {
    hang(sketch, disc({0, 205}, 48), 0x17181d)
        .with(disc({0, 205}, 26), white(0.95))
        .with(disc({0, 196}, 7), black(0.9), 5)
        .with(disc({0, 212}, 9), black(0.9), 5);
}

constexpr std::array<void (*)(Sketch&), kMirrorCharms - 1> kCharms{dice,  leaf,  mirrorBall, grabHandle,
                                                                   heart, medal, poolBall};

}  // namespace

Sketch sketchRearViewMirror(int variant, View view) {
    Sketch sketch;
    // Variant 1 has no charm, 2 takes index 0, the dice, and a number beyond the table makes at
    // throw.
    if (variant > 1) kCharms.at(static_cast<std::size_t>(variant - 2))(sketch);
    sketch.add(segment({0, 10}, {0, 50}), rgb(0x15171b), 20);
    const Path housing =
        view == View::Side ? shapeOf(u"r18 -26,32 22,38 26,92 -20,104") : symmetric(u"r26 112,34 124,104");
    Layer& mirror = sketch.add(housing, rgb(0x1b1e23)).wash({{0, white(0.2)}, {0.5, white(0)}});
    if (view == View::Rear) {
        const Path glass = symmetric(u"r20 102,44 112,94");
        mirror.with(glass, downward(glass.boundingRect(), {{0, rgb(0xcfe4f7)}, {1, rgb(0x5b748f)}}));
    }
    return sketch;
}

}  // namespace cars
