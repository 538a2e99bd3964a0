/*
 * Turns a rim design and a colour into a layered drawing of a wheel face. bars() expands the spoke
 * records into centre lines with two edges each, which RimPainter joins into one path and stacks
 * from the barrel through face and lip to the hub cap. Bevels, hollows and reflections are
 * gradients and shifted copies, placed by one light direction. Bar outlines have to run clockwise,
 * since holes are made by adding reversed paths under the winding fill rule.
 */
#include "cars/wheels/wheel_art.h"

namespace cars {
namespace {

constexpr double kR = kWheelRadius;
constexpr QRgb kAlloy = 0xd5dce4;
constexpr QRgb kSatinBlack = 0x24272c;

/// One spoke or window: its centre line and its two edges, all from root to tip.
struct Bar {
    // The three lines match point for point, nine points each. shade() reads points 4 and 5 by
    // index, so a change of kSteps in bar() moves what it samples.
    Line spine;
    Line left;
    Line right;

    /// Clockwise, with round ends.
    Line outline() const {
        // Turns `from` clockwise about `centre`. The loop leaves out 0 and 180 degrees because the
        // edges already hold those points.
        const auto end = [](Point centre, Point from) {
            Line half;
            for (int degrees = 20; degrees < 180; degrees += 20) {
                half << centre + QTransform().rotate(degrees).map(from - centre);
            }
            return half;
        };
        return left + end(spine.last(), left.last()) + reversed(right) + end(spine.first(), right.first());
    }
};

// `side` is 1 or -1 and mirrors the bar about the radius at `turn`, angle and bow alike. The left
// edge stays left of the way from root to tip, so mirrored bars are clockwise too.
Bar bar(const Spoke& spoke, double turn, int side) {
    constexpr int kSteps = 8;
    const Point from = polar(spoke.root.radius * kR, turn + side * spoke.root.angle);
    const Point to = polar(spoke.tip.radius * kR, turn + side * spoke.tip.angle);
    // Where root and tip coincide the bar is a round dot without a direction of its own, so the
    // radius supplies one.
    const Point way = from == to ? unit(from) : unit(to - from);
    const Point bend = Point(way.y(), -way.x()) * spoke.bow * kR * side;
    Bar made;
    for (int step = 0; step <= kSteps; ++step) {
        const double t = 1.0 * step / kSteps;
        // This is the slope of the curve below, which keeps the edges square to a bowed spine. The
        // curve's factor 4t(1 - t) is 0 at both ends and 1 at t = 0.5, so the middle moves by the
        // whole of `bend`.
        const Point heading = from == to ? way : unit(to - from + bend * (4 - 8 * t));
        const Point half = Point(heading.y(), -heading.x()) * kR / 2 * mix(spoke.root.width, spoke.tip.width, t);
        made.spine << from + (to - from) * t + bend * 4 * t * (1 - t);
        made.left << made.spine.last() + half;
        made.right << made.spine.last() - half;
    }
    return made;
}

std::vector<Bar> bars(const Spokes& spokes) {
    std::vector<Bar> all;
    for (const Spoke& spoke : spokes) {
        for (int i = 0; i < spoke.count; ++i) {
            all.push_back(bar(spoke, 360.0 * i / spoke.count, 1));
            if (spoke.paired) all.push_back(bar(spoke, 360.0 * i / spoke.count, -1));
        }
    }
    return all;
}

QColor blend(const QColor& from, const QColor& to, double t) {
    const auto channel = [t](int a, int b) { return qRound(mix(a, b, t)); };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue())};
}

QColor lit(const QColor& colour, double amount) {
    return amount > 0 ? blend(colour, Qt::white, amount) : blend(colour, QColor(4, 5, 10), -amount);
}

/// Sketches a rim from the back to the front. Shapes are joined by winding rather than by boolean operations, which
/// would take far too long for sixty wire spokes.
class RimPainter {
public:
    RimPainter(const RimDesign& design, const RimColour& colour, double light)
        : design_(design),
          colour_(colour.colour),
          mirror_(colour.mirror),
          light_(light),
          toLight_(polar(1, light)),
          well_(kR * (1 - design.dish)),
          spokes_(bars(design.spokes)) {}

    // The order of calls is the stacking order: the shadow has to lie on the barrel before the
    // face covers it, and the lip hides the spoke ends. The sketch is moved out, so a painter
    // serves one call.
    Sketch paint() {
        barrel();
        const Path shape = faceShape();
        sketch_.add(shape.translated(-toLight_ * 2.2), black(0.55), 3.5);
        shade(raised(shape, 1.1));
        if (!design_.ribs.empty()) raised(joined(bars(design_.ribs)), 1.2).with(disc({}, kR), white(0.12));
        lip();
        hub();
        return std::move(sketch_);
    }

private:
    // Stop 0 faces the light and stop 1 lies opposite; a negative radius swaps them, as shade()
    // does for a concave face.
    QBrush along(double radius, const QGradientStops& stops) const {
        return linear(toLight_ * radius, -toLight_ * radius, stops);
    }

    /// A curved mirror: sky, a hard horizon, ground.
    QBrush mirrored(const QColor& tint, double radius) const {
        return along(radius, {{0, lit(tint, -0.2)},
                              {0.22, lit(tint, 0.7)},
                              {0.46, tint},
                              {0.54, lit(tint, -0.68)},
                              {0.74, lit(tint, -0.15)},
                              {0.9, lit(tint, 0.5)},
                              {1, tint}});
    }

    // Pulls points beyond well_ + 1 back along their radius, to end just under the lip. With a
    // dish of 0.07 well_ is 93, so a tip at 100 moves to 94. The max() keeps a point at the centre
    // from dividing by zero.
    Path tucked(Line line) const {
        for (Point& point : line) point *= std::min(1.0, (well_ + 1) / std::max(length(point), 1.0));
        return area(line);
    }

    Path joined(const std::vector<Bar>& parts) const {
        Path shape;
        shape.setFillRule(Qt::WindingFill);
        for (const Bar& part : parts) shape.addPath(tucked(part.outline()));
        return shape;
    }

    // Windings add up: a clockwise shape counts 1, a reversed one -1, and a sum other than 0 is
    // filled. A window therefore opens a hole only where exactly one shape lies beneath it: over
    // spoke and hub together 2 - 1 still fills, and over nothing -1 would fill too.
    Path faceShape() const {
        const auto round = [this](double radius) { return tucked(oval({}, radius, radius)); };
        Path shape = joined(spokes_);
        shape.addPath(round(design_.hub * kR));
        if (design_.ring > 0) {
            // Leaves a band 6 wide: a ring of 0.6 fills 57 to 63. Further in, the two circles
            // cancel out and the spokes count as before.
            shape.addPath(round(design_.ring * kR + 3));
            shape.addPath(round(design_.ring * kR - 3).toReversed());
        }
        shape.addPath(joined(bars(design_.windows)).toReversed());
        return shape;
    }

    void barrel() {
        constexpr double kDepth = 7;
        // With a dish of 0.07 the stroke covers 86 to 95, its outer 2 units under the lip. It is
        // brightest away from the light, where the inside of a barrel catches it.
        sketch_.add(disc({}, well_ - kDepth / 2 + 1),
                    along(kR, {{0.2, rgb(0x050608)}, {1, blend(colour_, rgb(0x1a1c21), 0.7)}}), kDepth + 2);
    }

    /// A shape in the rim's colour, with a bright bevel towards the light and a dark one away from it.
    Layer& raised(const Path& shape, double bevel) {
        // Both copies lie under the shape and show only where their shift uncovers them. The layer
        // returned is the top one.
        sketch_.add(shape.translated(-toLight_ * bevel * 1.3), lit(colour_, -0.62));
        sketch_.add(shape.translated(toLight_ * bevel), lit(colour_, colour_.lightness() < 60 ? 0.42 : 0.72));
        return sketch_.add(shape, mirror_ ? mirrored(colour_, well_) : QBrush(colour_));
    }

    void shade(Layer& face) const {
        Path facets;
        Path ridges;
        facets.setFillRule(Qt::WindingFill);
        for (const Bar& spoke : spokes_) {
            // The left edge's offset from the spine points sideways out of the bar. If it leans
            // towards the light, the right half becomes the dark facet.
            const bool leftIsLit = Point::dotProduct(spoke.left[4] - spoke.spine[4], toLight_) > 0;
            facets.addPath(area(leftIsLit ? spoke.spine + reversed(spoke.right) : spoke.left + reversed(spoke.spine)));
            ridges.addPath(stroke(spoke.spine));
        }
        // The last bar's width at five eighths of its length sets the line width for all ridges:
        // root 0.1 and tip 0.06 give 7.5.
        const double thinnest = spokes_.empty() ? 0 : length(spokes_.back().left[5] - spokes_.back().right[5]);
        if (design_.face == Face::Cast) {
            face.with(facets, black(0.1)).with(ridges, white(0.1), thinnest * 0.6);
            face.with(ridges.translated(toLight_), white(0.2), thinnest * 0.25);
        } else if (design_.face == Face::Machined) {
            face.with(ridges, black(0.35), thinnest * 0.42 + 1.2).with(ridges, rgb(0xf1f5f9), thinnest * 0.42);
        } else {
            face.with(facets, black(0.24));
        }

        const Path all = disc({}, kR);
        // A mirror shows its surroundings rather than its own hollow.
        const double depth = mirror_ ? 0 : std::abs(design_.concavity) * 0.8;
        const double towards = design_.concavity > 0 ? -well_ : well_;
        face.with(all,
                  along(towards, {{0, white(depth * 0.55)}, {0.5, white(0)}, {0.51, black(0)}, {1, black(depth)}}));
        face.with(all,
                  spun(black(mirror_ ? 0.42 : 0.2), white(0.03), white(0.2 + colour_.lightnessF() * 0.35), light_));
        face.with(all, radial({}, well_,
                              {{0.2, black(0.1 + depth * 0.3)},
                               {0.42, black(0)},
                               {0.82, black(0)},
                               {1, black(0.12 + design_.dish * 1.4)}}));
        // The lip overhangs the face.
        face.with(disc(-toLight_ * design_.dish * 30, well_ + 10), black(0.3), 20);
    }

    void lip() {
        const bool own = design_.lip == Lip::Coloured;
        const QColor metal = own ? colour_ : rgb(design_.lip == Lip::Black ? kSatinBlack : kAlloy);
        const bool polished = design_.lip == Lip::Polished || (own && mirror_);
        const double gloss = design_.lip == Lip::Black ? 0.25 : polished ? 0.95 : 0.5;
        const double width = kR - well_;
        Layer& dish = sketch_.add(disc({}, well_ + width / 2),
                                  spun(lit(metal, polished ? -0.68 : -0.45), metal, lit(metal, gloss), light_), width);
        dish.with(disc({}, kR + 1), along(kR, {{0, black(std::min(0.5, width / 45))}, {0.6, black(0)}}));
        // Only a dish above 0.13 has room for a step, and for rivets further down; on a narrower
        // lip these move to the edge of the face.
        if (width > 13) {
            dish.with(disc({}, well_ + width * 0.42), black(0.4), 1.2);
            dish.with(disc({}, well_ + width * 0.42 + 1.3), white(0.35 * gloss), 1.2);
        }
        dish.with(disc({}, well_), black(0.6), 2).with(disc({}, kR - 4.6), black(0.4), 1.1);
        dish.with(disc({}, kR - 2.2), along(kR, {{0, lit(metal, gloss)}, {0.55, metal}, {1, lit(metal, -0.3)}}), 3.4);
        if (design_.rivets == 0) return;
        const Point seat = polar(width > 13 ? well_ + 4.2 : well_ - 6, 0);
        sketch_.add(around(disc(seat, 2.7), design_.rivets), black(0.75));
        sketch_.add(around(disc(seat, 1.7), design_.rivets), rgb(0xf4f0e4));
    }

    void dome(double radius, const QColor& tint) {
        // The dark disc is 1.2 larger and shifted by 1, so 0.2 of it shows on the lit side and 2.2
        // on the other.
        sketch_.add(disc(-toLight_, radius + 1.2), black(0.6));
        sketch_.add(disc({}, radius), mirrored(tint, radius));
    }

    void hub() {
        if (design_.hub > 0.24) sketch_.add(disc({}, 24), along(24, {{0, black(0.5)}, {1, white(0.4)}}), 1.3);
        switch (design_.cap) {
            case Cap::Small:
                dome(9.5, rgb(kAlloy));
                sketch_.add(disc({}, 6.6), along(7, {{0, rgb(0x59616e)}, {0.6, rgb(0x0d0f13)}}));
                return;
            case Cap::Dome: return dome(12, rgb(kAlloy));
            case Cap::Barrel:
                dome(12.5, rgb(0x555b66));
                sketch_.add(disc({}, 8), rgb(0x111317)).with(disc({}, 8), white(0.3), 1.5);
                return;
            case Cap::CentreLock:
                dome(11.5, rgb(0xe2262e));
                // Six triangles of 61 degrees, set 60 apart, overlap by a degree and leave no
                // seams in the hexagon.
                sketch_.add(around(area(Line{{0, 0}, polar(8, -30.5), polar(8, 30.5)}), 6), mirrored(rgb(kAlloy), 8));
                sketch_.add(disc({}, 4), rgb(0x0d0f13));
                return;
            case Cap::Spinner:
                // `ears` has no block of its own, so this case must stay last: C++ forbids jumping
                // past its initialisation to a later label.
                const Path ears = around(area(closedCurve(parseKeys(u"r3 -7,0 -4,-36 5,-40 7,0"))), 3);
                sketch_.add(ears.translated(-toLight_ * 2.5), black(0.6), 2);
                sketch_.add(ears, mirrored(rgb(0xf2f6fa), 40));
                return dome(10, rgb(kAlloy));
        }
    }

    const RimDesign& design_;
    QColor colour_;
    bool mirror_;
    double light_;
    Point toLight_;
    /// The radius at which the face meets the lip.
    double well_;
    std::vector<Bar> spokes_;
    Sketch sketch_;
};

}  // namespace

// The painter keeps a reference to `design`, so it is made, used and dropped within one
// expression.
Sketch sketchRim(const RimDesign& design, const RimColour& colour, double light) {
    return RimPainter(design, colour, light).paint();
}

}  // namespace cars
