/*
 * Draws a tyre in two views: from the side as a rubber ring with grooves, lettering and colour
 * bands, and from the end as a block of tread. The side view looks up a TyreDesign by variant and
 * gets its tread geometry from groovesOf(). Bands and shading are placed by fractions between the
 * bead and kR, so they follow the rim's size. markSidewall() bends the lettering first, because
 * the bands must leave a gap as wide as the letters turn out.
 */
#include <QtMath>

#include "cars/wheels/wheel_art.h"
#include "cars/wheels/wheel_parts.h"
#include "stage/text.h"

namespace cars {
namespace {

constexpr double kR = kWheelRadius;

enum class Tread { Road, Sport, Slick, Knobs, Mud };

/// A ring of colour on the sidewall, whose height runs from 0 at the rim to 1 at the tread.
struct Band {
    QRgb colour = 0;
    double height = 0;
    // Also a fraction of the wall, centred on `height`: 0.56 at a height of 0.3 covers 0.02 to
    // 0.58. At 0 the slot is unused.
    double width = 0;
};

struct TyreDesign {
    Tread tread = Tread::Road;
    std::array<Band, 2> bands{};
    QStringView lettering{};
    QRgb ink = 0xf2f0e8;
};

constexpr std::array<TyreDesign, kSideTyres> kTyres{{
    {},
    {.tread = Tread::Sport, .bands = {{{0x08090a, 0.16, 0.14}}}, .lettering = u"TRACK DAY", .ink = 0x686d76},
    {.lettering = u"STREET KING"},
    {.bands = {{{0xf1eee4, 0.3, 0.56}}}},
    {.bands = {{{0xf0262c, 0.45, 0.14}}}},
    {.tread = Tread::Slick, .lettering = u"DRAG SLICK", .ink = 0xffd21f},
    {.tread = Tread::Mud},
    {.bands = {{{0xf1eee4, 0.26, 0.2}, {0xf0b62c, 0.56, 0.11}}}},
    {.tread = Tread::Sport, .bands = {{{0x27b6ff, 0.44, 0.12}}}, .lettering = u"SOFT", .ink = 0x27b6ff},
}};

struct Grooves {
    int count;
    double depth;
    double width;
    double lean;
    /// How far they notch the silhouette.
    double notch = 0;
};

constexpr Grooves groovesOf(Tread tread) {
    switch (tread) {
        case Tread::Sport: return {30, 4.5, 1.7, 5};
        case Tread::Slick: return {0, 0, 0, 0};
        case Tread::Knobs: return {36, 8, 2.6, 0, 2.5};
        case Tread::Mud: return {20, 12, 5, 3, 4.5};
        case Tread::Road: break;
    }
    return {64, 3.4, 1.1, 0};
}

Line silhouette(const Grooves& grooves) {
    // Returning here also keeps a slick, which has no grooves, from dividing by its count of 0.
    if (grooves.notch == 0) return oval({}, kR, kR);
    const double pitch = 360.0 / grooves.count;
    Line edge;
    for (int i = 0; i < grooves.count; ++i) {
        // For knobs the pitch is 10 degrees: the gap's floor lies at 97.5 from -1.3 to 1.3
        // degrees, the block at 100 from 2 to 8. Gaps are centred on multiples of the pitch, where
        // the grooves reach the edge too.
        edge << polar(kR - grooves.notch, (i - 0.13) * pitch) << polar(kR - grooves.notch, (i + 0.13) * pitch)
             << polar(kR, (i + 0.2) * pitch) << polar(kR, (i + 0.8) * pitch);
    }
    return edge;
}

/// Letters `height` high, bent along the top of a circle, and the degrees that they span.
std::pair<Path, double> bentLetters(QStringView text, double radius, double height) {
    stage::loadFonts();
    Path straight;
    straight.addText(0, 0, stage::TextStyle{.family = "Play", .bold = true, .tracking = 2}.font(), text.toString());
    const QRectF bounds = straight.boundingRect();
    const double scale = height / bounds.height();
    const double degreesPerUnit = qRadiansToDegrees(1.35 * scale / radius);
    // Centring puts the middle of the text at 0 degrees, the top of the circle. The path becomes
    // polygons because bending has to move single points.
    Lines letters = straight.translated(-bounds.center()).toSubpathPolygons();
    for (Line& letter : letters) {
        for (Point& point : letter) point = polar(radius - point.y() * scale, point.x() * degreesPerUnit);
    }
    return {area(letters), bounds.width() * degreesPerUnit};
}

void markSidewall(Layer& rubber, const TyreDesign& design, double bead) {
    const double wall = kR - bead;
    double taken = 0;
    if (!design.lettering.isEmpty()) {
        const auto [letters, span] = bentLetters(design.lettering, bead + wall * 0.46, std::min(wall * 0.46, 12.0));
        rubber.with(around(letters, 2), rgb(design.ink));
        // Half the span and 7 degrees of air. A span of 66 gives 40, so the bands run from 40 to
        // 140 and from 220 to 320 degrees; a span of 166 or more would leave them no room.
        taken = span / 2 + 7;
    }
    for (const Band& band : design.bands) {
        if (band.width == 0) continue;
        const double radius = bead + wall * band.height;
        const Path ring = taken > 0 ? around(stroke(arc(radius, taken, 180 - taken)), 2) : disc({}, radius);
        rubber.with(ring, rgb(band.colour), wall * band.width);
    }
}

}  // namespace

Sketch sketchSideTyre(int variant, double bead, bool offroad, double light) {
    const TyreDesign& design = kTyres.at(static_cast<std::size_t>(variant - 1));
    // Only the road tread turns into knobs; a sport, slick or mud tyre keeps its own.
    const Grooves grooves = groovesOf(offroad && design.tread == Tread::Road ? Tread::Knobs : design.tread);
    const auto wallAt = [bead](double height) { return mix(bead, kR, height); };
    // The rubber runs on behind the rim, which may be fitted a few sizes smaller.
    const double hole = bead * 0.92;

    Sketch sketch;
    Layer& rubber =
        sketch.add(area({silhouette(grooves), oval({}, hole, hole)}), radial({}, kR,
                                                                             {{wallAt(0) / kR, rgb(0x050506)},
                                                                              {wallAt(0.2) / kR, rgb(0x1d1f22)},
                                                                              {wallAt(0.55) / kR, rgb(0x2d2f34)},
                                                                              {wallAt(0.85) / kR, rgb(0x1d1e22)},
                                                                              {1, rgb(0x0e0f11)}}));
    // On a low tyre the grooves end at 55% of the wall: with the bead at 90, a mud groove is 5.5
    // deep instead of 12.
    const double depth = std::min(grooves.depth, (kR - bead) * 0.55);
    rubber.with(around(segment(polar(kR - depth, grooves.lean), polar(kR, 0)), grooves.count), black(0.7),
                grooves.width);
    rubber.with(disc({}, wallAt(0.24)), black(0.35), 0.8).with(disc({}, wallAt(0.76)), black(0.25), 0.7);
    markSidewall(rubber, design, bead);

    // A ring bulges: the light catches its outer shoulder on the near side and its inner slope on the far side.
    const Point sun = polar(kR, light);
    const double wall = kR - bead;
    // The narrow stroke over the wide one makes the middle brighter, so the highlight fades in two
    // steps.
    for (const double width : {0.42, 0.18}) {
        rubber.with(disc({}, wallAt(0.68)), linear(sun, -sun * 0.1, {{0, white(0.1)}, {1, white(0)}}), wall * width);
        rubber.with(disc({}, wallAt(0.3)), linear(-sun, {}, {{0, white(0.06)}, {1, white(0)}}), wall * width);
    }
    rubber.with(disc({}, kR + 1), linear(sun, -sun, {{0.5, black(0)}, {1, black(0.25)}}));
    return sketch;
}

Sketch sketchEndTyre(int width, QSizeF stockSize, bool offroad) {
    constexpr double kWidthStep = 0.13;
    // Width 1 is stock. At 3, a tyre 40 wide becomes 50.4 and its centre moves 2.08 to the left,
    // the outside of a left tyre, so 70% of the gain lies there.
    const double w = stockSize.width() * (1 + kWidthStep * (width - 1));
    const double h = stockSize.height();
    // Most of the added width shows outside the body.
    const double centre = (stockSize.width() - w) * 0.2;
    const QRectF tread(centre - w / 2, -h / 2, w, h);

    Path channels;
    // Integer division: width 1 gives 4 ribs and so 3 channels, widths 2 and 3 give 5 ribs.
    const int ribs = offroad ? 3 : 4 + width / 2;
    for (int i = 1; i < ribs; ++i) {
        const double x = centre + w * 0.9 * (1.0 * i / ribs - 0.5);
        channels.addPath(segment({x, tread.top()}, {x, tread.bottom()}));
    }
    Path sipes;
    for (int degrees = 8; degrees < 180; degrees += offroad ? 10 : 6) {
        for (const double side : {-w, w}) {
            // Even angles are projected onto the flat view, so the cuts crowd together at top and
            // bottom as on a round tread: with h = 100, those at 8 and 14 degrees lie 1 apart,
            // those at 86 and 92 about 5.
            sipes.addPath(segment({centre + side * 0.08, polar(h / 2, degrees).y()},
                                  {centre + side / 2, polar(h / 2, degrees - 6).y()}));
        }
    }

    Sketch sketch;
    // Added before the tread, which covers all but the outer 1.5.
    const QRectF flange(tread.left() - 1.5, -h * 0.37, 6, h * 0.74);
    sketch.add(box(flange, 2), downward(flange, {{0, rgb(0x30343a)}, {0.7, rgb(0xaab2bc)}, {1, rgb(0x4a4f57)}}));
    sketch
        .add(box(tread, stockSize.width() * 0.2),
             linear(tread.topLeft(), tread.topRight(),
                    {{0, rgb(0x0d0e10)}, {0.14, rgb(0x3a3c42)}, {0.8, rgb(0x292b30)}, {1, rgb(0x0b0c0e)}}))
        .with(sipes.translated(0, 1), white(0.07), 1)
        .with(sipes, black(0.6), offroad ? 3 : 1.1)
        .with(channels.translated(1.2, 0), white(0.07), 1.6)
        .with(channels, black(0.8), offroad ? 3.4 : 2.2)
        .wash({{0, black(0.45)}, {0.5, black(0.3)}, {0.82, black(0)}, {1, black(0.55)}});
    return sketch;
}

}  // namespace cars
