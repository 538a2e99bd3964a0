/*
 * Draws a brake rotor or caliper as a sketch about the hub at the origin, from a table entry
 * picked by a variant number that counts from 1. Each sketch is built from back to front: the
 * shadow or disc goes in first, then the holes, slots, pistons and highlights that must lie over
 * it. The tables are constant and each call makes its own sketch, so calls share no state that
 * changes.
 */
#include "cars/wheels/wheel_art.h"

namespace cars {
namespace {

struct RotorDesign {
    double radius = 66;
    QRgb steel = 0x737a84;
    QRgb hat = 0x1d1f23;
    bool drilled = false;
    bool slotted = false;
    /// How deeply the edge is scalloped.
    double petals = 0;
};

// An entry's place is its variant less one, so reordering the list changes what existing numbers
// show. Fields left out keep the defaults of the struct.
constexpr std::array<RotorDesign, kRotorVariants> kRotors{{
    {.radius = 61, .steel = 0x5d636c},
    {.drilled = true},
    {.hat = 0x585e68, .slotted = true},
    {.radius = 68, .steel = 0x8a919b, .hat = 0xc9962a, .drilled = true, .slotted = true},
    {.radius = 68, .steel = 0x99a1ab, .hat = 0xc01a24, .slotted = true, .petals = 7},
    {.radius = 70, .steel = 0x3a3734, .hat = 0x2a62c9, .drilled = true},
}};

struct CaliperDesign {
    /// Degrees to either side of its middle.
    double span = 24;
    double inner = 48;
    double outer = 72;
    int pistons = 0;
    int fins = 0;
    bool stripe = false;
    /// A second one for the handbrake.
    bool twin = false;
};

constexpr std::array<CaliperDesign, kCaliperVariants> kCalipers{{
    {.span = 21, .inner = 44, .outer = 68, .pistons = 1},
    {.span = 31, .pistons = 2},
    {.span = 43, .outer = 75, .stripe = true},
    {.span = 33, .inner = 45, .outer = 75, .fins = 7},
    {.span = 25, .stripe = true, .twin = true},
    {.span = 54, .inner = 46, .outer = 76, .pistons = 4},
}};

void addCaliper(Sketch& sketch, const CaliperDesign& design, double angle) {
    const double middle = (design.inner + design.outer) / 2;
    const auto across = [&](double radius, double share) {
        return arc(radius, angle - design.span * share, angle + design.span * share);
    };
    // Centres each item in an equal share of the middle 80% of the body. Two pistons at span 31
    // sit 12.4 degrees to either side of the middle; a single one sits exactly on it.
    const auto station = [&](int i, int count) { return angle + design.span * 1.6 * ((i + 0.5) / count - 0.5); };
    // Follows the outer arc one way and the inner arc back, hence the reversal: without it the
    // outline would cross itself. Only the two shoulder points reach the full span, which tapers
    // the ends.
    const Path body = area(across(design.outer, 0.84) + Line{polar(middle + 5, angle + design.span)} +
                           reversed(across(design.inner, 0.9)) + Line{polar(middle + 5, angle - design.span)});

    sketch.add(body.translated(0, 2), black(0.55), 6);
    Layer& paint = sketch.add(Layer::Finish::Painted, body);
    paint.wash({{0, white(0.3)}, {0.4, white(0)}, {1, black(0.35)}});
    paint.with(body.translated(0, 1.5), white(0.3), 2).with(stroke(across(design.inner, 1)), black(0.3), 7);
    for (int i = 0; i < design.pistons; ++i) {
        const Path boss = disc(polar(middle + 1, station(i, design.pistons)), 7.5);
        paint.with(boss.translated(0, 1.3), black(0.45), 1.8).with(boss, white(0.3), 1.4);
    }
    for (int i = 0; i < design.fins; ++i) {
        const double at = station(i, design.fins);
        paint.with(segment(polar(design.inner + 8, at), polar(design.outer, at)), black(0.55), 3);
    }
    if (design.stripe) paint.with(stroke(across(middle + 1, 0.5)), white(0.9), 4.5);
}

}  // namespace

Sketch sketchRotor(int variant) {
    constexpr double kHat = 35;
    constexpr double kLight = -30;
    const RotorDesign& design = kRotors.at(static_cast<std::size_t>(variant - 1));
    Line edge;
    for (int degrees = 0; degrees < 360; degrees += 3) {
        // The fourth power is never negative and peaks twice a cycle, so six cycles cut twelve
        // narrow notches. With petals at 7, a radius of 68 dips to 61; at 0 the edge is a plain
        // circle.
        edge << polar(design.radius - design.petals * std::pow(polar(1, degrees * 6).x(), 4), degrees);
    }

    Sketch sketch;
    const QColor steel = rgb(design.steel);
    Layer& face = sketch.add(area(edge), spun(steel.darker(230), steel.darker(130), steel.lighter(135), kLight));
    // Starts outside the hat and stops short of the edge: a radius of 61 gets rings at 41, 46, 51
    // and 56.
    for (int radius = 41; radius < design.radius; radius += 5) face.with(disc({}, radius), white(0.06), 1.2);
    for (int row = 0; design.drilled && row < 3; ++row) {
        face.with(around(disc(polar(44 + 8 * row, 6 * row), 1.9), design.slotted ? 8 : 16), black(0.85));
    }
    if (design.slotted) face.with(around(segment(polar(42, 20), polar(61, 38)), 8), black(0.75), 2.2);
    face.with(area(edge), black(0.55), 3).wash({{0, black(0.4)}, {0.45, black(0)}});

    const QColor hat = rgb(design.hat);
    sketch.add(disc({}, kHat), spun(hat.darker(220), hat.darker(130), hat, kLight))
        .with(disc({}, kHat), black(0.6), 2.5)
        .with(around(disc(polar(kHat - 4, 0), 1.7), 10), white(0.5));
    return sketch;
}

Sketch sketchCaliper(int variant, double angle) {
    const CaliperDesign& design = kCalipers.at(static_cast<std::size_t>(variant - 1));
    Sketch sketch;
    addCaliper(sketch, design, angle);
    // The twin is drawn from scratch rather than turned, so its shadow still falls down the
    // picture.
    if (design.twin) addCaliper(sketch, design, angle + 180);
    return sketch;
}

}  // namespace cars
