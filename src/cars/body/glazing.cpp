/*
 * Draws what lies on the car's glass as layers of a Part, the later ones over the earlier. The
 * tint is pure black in varying opacity, and its windscreen and other panes are joined first, so
 * that one gradient or pattern runs on across them. The outer glazing keeps those two groups
 * apart, so each gets a sky reflection sized to its own bounds. Both entry points build a new part
 * from the coachwork and leave the coachwork unchanged.
 */
#include "cars/body/glazing.h"

#include "cars/fittings/surfaces.h"

namespace cars {
namespace {

// tintFilm casts the variant number straight to this type, so the order here decides which number
// gives which film, and kTintFilms has to match the length of the list.
enum class Film { Even = 1, SunStrip, Fade, Blinds, Chequers, Flames };

Path chequers(const QRectF& bounds, double size) {
    Path squares;
    for (int row = 0; row * size < bounds.height(); ++row) {
        // Odd rows start one square further right. The last square of a row may run past the right
        // edge, which does no harm because addFilm cuts the pattern to the pane.
        for (double x = bounds.left() + (row % 2) * size; x < bounds.right(); x += 2 * size) {
            // Squares that met at their corners would trouble the clipper.
            const double y = bounds.top() + row * size;
            squares.addPath(slab(x + 0.05, y + 0.05, x + size - 0.05, y + size - 0.05));
        }
    }
    return squares;
}

Path flames(const QRectF& bounds) {
    constexpr std::array kHeights{0.85, 0.5, 0.7, 0.4, 0.6};
    const double pitch = bounds.height() * 0.42;
    const double foot = bounds.bottom() - bounds.height() * 0.18;
    Keys keys{{bounds.left() - pitch, bounds.bottom() + 1}};
    std::size_t tongue = 0;
    // Each turn adds one tongue leaning over its neighbour, and the five heights repeat in order.
    // On bounds 100 high the foot line is at 82 and the first tongue is 100 * 0.85 * 0.85 = 72.25
    // tall, so its tip is at 9.75.
    for (double x = bounds.left() - pitch; x < bounds.right() + pitch; x += pitch) {
        const double height = bounds.height() * kHeights[tongue++ % kHeights.size()] * 0.85;
        keys.insert(keys.end(), {{x, foot, 4},
                                 {x + pitch * 0.15, foot - height * 0.45, kFlow},
                                 {x - pitch * 0.2, foot - height},
                                 {x + pitch * 0.65, foot - height * 0.45, kFlow}});
    }
    // Like the first key, this one lies outside the bounds and just below them, so the closing
    // edge is cut away with the pane and is not seen.
    keys.push_back({bounds.right() + pitch * 2, bounds.bottom() + 1});
    return area(closedCurve(keys));
}

void addFilm(Part& part, const Path& pane, const QRectF& bounds, Film film) {
    const auto patterned = [&](const Path& pattern) {
        part.add(pane, black(0.3));
        part.add(pane & pattern, black(1));
    };
    // A number outside the list matches no case and adds no layer.
    switch (film) {
        case Film::Even: part.add(pane, black(1)); break;
        // The two close stops give the strip a nearly sharp edge: on a pane 100 high it is full
        // black down to 30 and faint from 32.
        case Film::SunStrip: part.add(pane, downward(bounds, {{0.3, black(1)}, {0.32, black(0.15)}})); break;
        case Film::Fade: part.add(pane, downward(bounds, {{0.1, black(0)}, {0.85, black(1)}})); break;
        case Film::Blinds: {
            // The gradient covers a sixth of the height and repeats, which gives six slats. Its
            // first and last stops are equal so that the repeats join without a step.
            QLinearGradient blinds(bounds.topLeft(), bounds.topLeft() + Point(0, bounds.height() / 6));
            blinds.setStops({{0, black(1)}, {0.5, black(1)}, {0.58, black(0.2)}, {0.92, black(0.2)}, {1, black(1)}});
            blinds.setSpread(QGradient::RepeatSpread);
            part.add(pane, blinds);
            break;
        }
        case Film::Chequers: patterned(chequers(bounds, bounds.height() / 4)); break;
        case Film::Flames: patterned(flames(bounds)); break;
    }
}

void reflectSky(Part& part, const Path& panes, double seal) {
    if (panes.isEmpty()) return;
    const QRectF bounds = panes.boundingRect();
    const double width = bounds.width();
    const double height = bounds.height();
    // The outline is measured from the panes' top left corner and starts 5 units outside them, so
    // only its sloping lower edge shows. That edge falls from 26% of the height on the right to
    // 66% on the left.
    const Line sky = closedCurve({{-5, -5},
                                  {width + 5, -5},
                                  {width + 5, height * 0.26},
                                  {width * 0.5, height * 0.38, kFlow},
                                  {-5, height * 0.66}});
    part.add(panes & area(sky.translated(bounds.topLeft())),
             downward(bounds, {{0, rgb(0xc4e2ff, 0.34)}, {0.7, rgb(0xc4e2ff, 0.05)}}));
    const Point from(bounds.left() + width * 0.6, bounds.top());
    // Two slanting streaks fit in this short distance, 32 units on a pane 200 wide. The clear
    // stops at both ends keep the rest of the glass free of them.
    const Point across = unit({1, 0.7}) * width * 0.16;
    part.add(panes, linear(from, from + across,
                           {{0, white(0)},
                            {0.02, white(0.11)},
                            {0.62, white(0.06)},
                            {0.64, white(0)},
                            {0.78, white(0)},
                            {0.8, white(0.09)},
                            {0.92, white(0.07)},
                            {0.94, white(0)}}));
    part.add(panes, rgb(kRubber), seal);
}

void addWipers(Part& part, const Body& body, const QRectF& screen) {
    const double reach = screen.width() * 0.33;
    // Each wiper is one reach long. With a reach of 100 they run from -108 to -8 and from 4 to 104
    // about the centre, so they do not touch.
    for (const double x : {screen.center().x() - reach * 1.08, screen.center().x() + reach * 0.04}) {
        const double y = screen.bottom() - 20 * body.mm;
        part.add(stroke(openCurve({{x, y - 5}, {x + reach * 0.55, y - 4, kFlow}, {x + reach, y + 2}})), rgb(0x08090a),
                 1.8);
    }
}

}  // namespace

Part tintFilm(const Coachwork& coach, int variant) {
    Path panes = coach.glass.windscreen;
    panes.addPath(coach.glass.others);
    Part part;
    addFilm(part, panes, panes.boundingRect(), static_cast<Film>(variant));
    return part;
}

Part glazing(const Coachwork& coach) {
    const Body& body = coach.body;
    Part part;
    // The pillars' gradient is measured over the windows together, so that every pillar has the
    // same shade at the same height.
    const Path windows = area(body.shapes("windows"));
    for (const Line& pillar : body.shapes("pillars", Ends::Open)) {
        part.add(windows & thickened(pillar, 70 * body.mm),
                 downward(windows.boundingRect(), {{0, rgb(0x23272e)}, {1, rgb(0x0d0f12)}}));
    }
    reflectSky(part, coach.glass.windscreen, body.isSide() ? 1.2 : 6);
    reflectSky(part, coach.glass.others, body.isSide() ? 2 : 6);
    // This comes after the reflections so that the seal lies over their edges.
    if (!windows.isEmpty()) part.add(windows, rgb(kRubber), 4.4);
    if (body.view == View::Front) addWipers(part, body, coach.glass.windscreen.boundingRect());
    return part;
}

}  // namespace cars
