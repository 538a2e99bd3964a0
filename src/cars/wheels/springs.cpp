/*
 * Draws a suspension strut with a coil or rubber bellows. Each turn of a coil is split into a near
 * and a far half, and the tubes of the damper are added between the two, so that the wire seems to
 * wind around them. Both halves take their heights from heightAt(), which keeps their ends joined.
 */
#include "cars/wheels/wheel_art.h"

namespace cars {
namespace {

/// The coil ends here, where the rotor begins to hide it.
constexpr double kSeat = 84;

struct SpringDesign {
    int coils = 7;
    double radius = 24;
    double wire = 6;
    QRgb damper = 0x59606a;
    /// Above 1, the coils crowd together at the top.
    double progression = 1;
    bool reservoir = false;
    /// Rubber bellows in place of a coil.
    bool air = false;
};

constexpr std::array<SpringDesign, kSpringVariants> kSprings{{
    {},
    {.coils = 7, .radius = 30, .wire = 7.5, .damper = 0xe8c21c, .progression = 1.3},
    {.coils = 11, .radius = 20, .wire = 5, .damper = 0xe6ecf2},
    {.coils = 6, .radius = 23, .wire = 8.5, .damper = 0xd9a032, .reservoir = true},
    {.coils = 4, .radius = 20, .wire = 21, .air = true},
}};

void addTube(Sketch& sketch, const QRectF& rect, QRgb metal) {
    const QColor colour = rgb(metal);
    sketch.add(box(rect, 2.5), linear(rect.topLeft(), rect.topRight(),
                                      {{0, colour.darker(220)}, {0.3, colour.lighter(140)}, {1, colour.darker(300)}}));
}

}  // namespace

Sketch sketchSpring(int variant) {
    // Variants count from 1; at() throws for a number that has no design.
    const SpringDesign& design = kSprings.at(static_cast<std::size_t>(variant - 1));
    // Heights grow downwards from the origin. For variant 2, halfway along the coil gives 0.5^1.3
    // = 0.41 and a height of about 36, where an even coil would be at 44.
    const auto heightAt = [&](double turns) {
        return mix(design.wire / 2, kSeat, std::pow(turns / design.coils, design.progression));
    };
    Path near;
    Path far;
    for (int coil = 0; coil < design.coils; ++coil) {
        const Point right(design.radius, heightAt(coil + 0.5));
        // The folds of the bellows lie level. At 21 wide and about 18 apart their strokes overlap
        // into a closed body, so the far halves can be left out.
        near.addPath(segment({-design.radius, design.air ? right.y() : heightAt(coil)}, right));
        far.addPath(segment(right, {-design.radius, heightAt(coil + 1)}));
    }

    Sketch sketch;
    if (!design.air) sketch.add(Layer::Finish::Painted, far, {}, design.wire).wash({{0, black(0.6)}, {1, black(0.45)}});
    addTube(sketch, {-4, 0, 8, kSeat}, 0x4c525b);
    addTube(sketch, {-10, kSeat * 0.4, 20, kSpringLength - kSeat * 0.4}, design.damper);
    addTube(sketch, {-design.radius - 4, kSeat - 2, design.radius * 2 + 8, 7}, design.damper);
    if (design.reservoir) addTube(sketch, {design.radius + 9, 22, 17, kSeat - 10}, design.damper);
    sketch.add(Layer::Finish::Painted, near, {}, design.wire)
        .with(near.translated(0, design.wire * 0.42), black(0.45), design.wire * 0.4)
        .with(near.translated(0, -design.wire * 0.2),
              linear({-design.radius, 0}, {design.radius, 0}, {{0, white(0.15)}, {0.35, white(0.7)}, {1, white(0.1)}}),
              design.wire * 0.26);
    return sketch;
}

}  // namespace cars
