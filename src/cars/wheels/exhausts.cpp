/*
 * Builds the nodes for exhaust tips seen from the side and from behind, both from one table of
 * designs. A public function picks the view's sketching function, an art key and a scale, and
 * hands them to a fitting, which gets the function rather than a finished sketch. The sketching
 * functions look up the design by a variant that counts from 1 and draw it in units where a stock
 * pipe has radius 10.
 */
#include <QtMath>

#include "cars/paint/fitting.h"
#include "cars/wheels/wheel_parts.h"

namespace cars {
namespace {

/// Exhausts are sketched for a stock pipe of this radius.
constexpr double kPipe = 10;
constexpr double kRun = 9 * kPipe;

enum class Metal { Steel, Chrome, Burnt, Carbon, Black, Gold };

struct ExhaustDesign {
    Metal metal = Metal::Chrome;
    /// Half the width and half the height of one mouth.
    QSizeF mouth{kPipe, kPipe};
    /// The middle of each mouth, as seen from behind.
    std::vector<Point> pipes{{0, 0}};
    // How far the mouth reaches towards negative x, before the shift that depends on the pipe's
    // own place.
    double standOut = 0;
    bool square = false;
    /// Degrees that the tip points upwards.
    double rise = 0;
};

// Built once, on first use, because the pipe lists allocate memory. References into it stay valid
// for the rest of the program.
const std::array<ExhaustDesign, 8>& designs() {
    static const std::array<ExhaustDesign, 8> all{{
        {.metal = Metal::Steel, .mouth = {9, 9}},
        {.mouth = {14, 14}, .standOut = 14},
        {.mouth = {9.5, 9.5}, .pipes = {{-10.5, 0}, {10.5, 0}}, .standOut = 9},
        {.metal = Metal::Burnt, .mouth = {14, 14}, .standOut = 24, .rise = 9},
        {.mouth = {20, 9}, .standOut = 5, .square = true},
        {.metal = Metal::Carbon, .mouth = {19, 12}, .standOut = 15},
        {.metal = Metal::Black, .mouth = {7, 7}, .pipes = {{0, -6.5}, {-8, 6.5}, {8, 6.5}}, .standOut = 12},
        {.metal = Metal::Gold, .mouth = {8, 8}, .pipes = {{8.5, -5}, {-8.5, 5}}, .standOut = 26, .rise = 20},
    }};
    return all;
}

// A variant of 0 wraps to a huge index, so `at` throws instead of reading outside the table.
const ExhaustDesign& designOf(int variant) {
    return designs().at(static_cast<std::size_t>(variant - 1));
}

// Burnt metal comes back as plain chrome; both sketches lay the heat colours over it themselves.
QBrush finish(Metal metal, const QRectF& rect) {
    const auto tube = [&](QRgb top, QRgb shine, QRgb horizon, QRgb bottom) {
        return downward(rect, {{0, rgb(top)}, {0.25, rgb(shine)}, {0.6, rgb(horizon)}, {1, rgb(bottom)}});
    };
    switch (metal) {
        case Metal::Steel: return tube(0x8d949c, 0xd5dae0, 0x4c5158, 0x7b8188);
        case Metal::Carbon: return tube(0x24272c, 0x666c76, 0x121417, 0x23262b);
        case Metal::Black: return tube(0x3a3e45, 0x8b929c, 0x15171a, 0x3a3e45);
        case Metal::Gold: return tube(0xe0a93a, 0xfff3c4, 0x6e4410, 0xf0c25a);
        case Metal::Chrome:
        case Metal::Burnt: break;
    }
    return chrome(rect);
}

/// The colours that heat leaves on titanium, from the mouth inwards.
QGradientStops temperColours() {
    return {{0, rgb(0x5cc4ff, 0.85)}, {0.3, rgb(0x2a45e0, 0.8)}, {0.6, rgb(0x9a34b8, 0.65)}, {1, rgb(0xf0b050, 0)}};
}

Sketch sketchSide(int variant) {
    const ExhaustDesign& design = designOf(variant);
    const double half = design.mouth.height();
    Sketch sketch;
    // Runs from x = 20 to 90 while the tips end at 40, so the tips, added later, hide the joint.
    const QRectF run(2 * kPipe, -0.6 * kPipe, kRun - 2 * kPipe, 1.2 * kPipe);
    sketch.add(box(run, 4), finish(Metal::Carbon, run));
    for (const Point& pipe : design.pipes) {
        // A pipe further from the eye peeps out from behind its neighbour.
        const double mouth = -design.standOut + (pipe.x() + 10) * 0.2;
        const double end = 4 * kPipe;
        // The side view uses only the height of the mouth. For the twin pipes that stand out by 9,
        // the mouths land at x = -9.1 and -4.9.
        const QRectF tip(QPointF(mouth, -half), QPointF(end, half));
        const double lean = -std::tan(qDegreesToRadians(design.rise));
        // A shear, not a turn: x stays put and y shifts by tan(rise) * (x - 10), so the pipe keeps
        // its height at x = 10. At a rise of 9 degrees, a mouth at x = -22 moves up by about 5.
        const QTransform place(1, -lean, 0, 1, 0, pipe.y() + lean * kPipe);
        // The gradient takes the same shear as the outline; otherwise its shine would run level
        // across a rising pipe.
        const auto placed = [&](QBrush brush) {
            brush.setTransform(place);
            return brush;
        };
        // Sets the lower edge of the mouth further in than the upper, for a slanted cut: 6.3 when
        // half the height is 14.
        const double cut = design.square ? 0 : half * 0.45;
        const Path shape = place.map(
            area(closedCurve({{mouth, -half, 1.5}, {end, -half, 8}, {end, half, 8}, {mouth + cut, half, 1.5}})));
        Layer& tube = sketch.add(shape, placed(finish(design.metal, tip)));
        // These colours change only along x, which the shear leaves alone, so this brush needs no
        // transform.
        if (design.metal == Metal::Burnt) tube.with(shape, linear({mouth, 0}, {mouth + 36, 0}, temperColours()));
        const Path lip = place.map(segment({mouth + 1.5, -half}, {mouth + cut + 1.5, half}));
        tube.with(lip.translated(2.5, 0), black(0.45), 1.2);
        tube.with(lip, design.metal == Metal::Carbon ? rgb(0xe2262e) : white(0.55), 3.4).with(shape, black(0.6), 1.2);
    }
    return sketch;
}

Sketch sketchRear(int variant, Flank flank) {
    const ExhaustDesign& design = designOf(variant);
    Sketch sketch;
    for (const Point& pipe : design.pipes) {
        const Point centre(flank == Flank::Left ? -pipe.x() : pipe.x(), pipe.y());
        // A positive inset shrinks the mouth and a negative one grows it, so every outline below
        // keeps the same centre and shape.
        const auto ring = [&](double inset) {
            const double x = design.mouth.width() - inset;
            const double y = design.mouth.height() - inset;
            return design.square ? box({centre - Point(x, y), centre + Point(x, y)}, 5 - inset / 2)
                                 : area(oval(centre, x, y));
        };
        const QRectF bounds = ring(0).boundingRect();
        const double wall = 1 + design.mouth.height() * 0.15;
        sketch.add(ring(-1).translated(0, 0.6), black(0.8));
        Layer& tip = sketch.add(ring(0), finish(design.metal, bounds));
        if (design.metal == Metal::Burnt) tip.wash(temperColours());
        if (design.metal == Metal::Carbon) tip.with(ring(wall), rgb(0xe2262e), 2.2);
        tip.with(ring(wall), downward(bounds, {{0.2, rgb(0x050506)}, {1, rgb(0x6a665f)}}));
        // Moving the dark opening up bares more of the lower inner wall. With half a height of 14
        // the wall is 3.1, leaving about 0.6 above the opening and 3.7 below.
        tip.with(ring(wall * 1.7).translated(0, -wall * 0.5), rgb(0x030304));
    }
    return sketch;
}

std::unique_ptr<stage::Node> makeExhaust(std::string name, std::size_t key, std::function<Sketch(int)> sketch,
                                         double radius) {
    const auto variants = static_cast<int>(designs().size());
    return std::make_unique<Fitting>(std::move(name), Fitting::Spec{key, variants, std::move(sketch), radius / kPipe});
}

}  // namespace

std::unique_ptr<stage::Node> makeSideExhaust(std::string name, double radius) {
    return makeExhaust(std::move(name), artKey("side exhaust"), sketchSide, radius);
}

std::unique_ptr<stage::Node> makeRearExhaust(std::string name, Flank flank, double radius) {
    const auto sketch = [flank](int variant) { return sketchRear(variant, flank); };
    // The flank is part of the key because mirrored pipes make different art.
    return makeExhaust(std::move(name), artKey("rear exhaust", flank), sketch, radius);
}

}  // namespace cars
