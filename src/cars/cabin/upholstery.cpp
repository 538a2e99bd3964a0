/*
 * Turns outlines written as text into closed paths, and paints upholstery inside them. addCushion
 * adds a layer with its shading and returns it; addTrim then marks that same layer, taking its
 * extent from the layer's base. Trim therefore has to follow the cushion it belongs to.
 */
#include "cars/cabin/cabin_art.h"

namespace cars {
namespace {

/// Parallel lines across `bounds`, `degrees` off the level.
Path hatching(const QRectF& bounds, double pitch, double degrees) {
    // Half the diagonal, so the lines still span the bounds at whatever angle. Bounds of 300 by
    // 400 give 250, and a pitch of 48 then makes 5 lines either side of the middle one, 11 in all.
    const double reach = std::hypot(bounds.width(), bounds.height()) / 2;
    Path lines;
    const int count = static_cast<int>(reach / pitch);
    for (int i = -count; i <= count; ++i) lines.addPath(segment({-reach, i * pitch}, {reach, i * pitch}));
    return QTransform::fromTranslate(bounds.center().x(), bounds.center().y()).rotate(degrees).map(lines);
}

/// Copies of `shape` over `bounds`, every other row shifted by half a step.
Path scattered(const Path& shape, const QRectF& bounds, QSizeF step) {
    Path all;
    for (int row = 0; row * step.height() < bounds.height() + step.height(); ++row) {
        // Odd rows start half a step further left, so the extra column is needed to fill their
        // right end.
        for (int column = 0; column * step.width() < bounds.width() + step.width(); ++column) {
            all.addPath(shape.translated(bounds.left() + (column - row % 2 / 2.0) * step.width(),
                                         bounds.top() + row * step.height()));
        }
    }
    return all;
}

void addSeams(Layer& cushion, const Path& seams) {
    // The narrow dark line comes last, to stay crisp over the wide shadow and the offset
    // highlight.
    cushion.with(seams, black(0.14), 18).with(seams.translated(5, 7), white(0.2), 6).with(seams, black(0.5), 5);
}

}  // namespace

Path shapeOf(QStringView keys) {
    return area(closedCurve(parseKeys(keys)));
}

Path symmetric(QStringView halfKeys) {
    Keys keys = parseKeys(halfKeys);
    // Going backwards continues the outline round the left side: a last key at 250,620 is followed
    // by -250,620. The index survives the growth of keys, which could invalidate an iterator.
    for (std::size_t i = keys.size(); i-- > 0;) keys.push_back({-keys[i].x, keys[i].y, keys[i].radius});
    return area(closedCurve(keys));
}

Layer& addCushion(Sketch& sketch, const Path& shape) {
    Layer& cushion = sketch.add(Layer::Finish::Painted, shape);
    cushion.wash({{0, white(0.24)}, {0.3, white(0.04)}, {0.5, black(0.04)}, {1, black(0.45)}});
    // The three strokes overlap at the edge, darkening it by about 0.3 in all, and thin out
    // inwards to a single 0.11.
    for (const double width : {64, 40, 18}) cushion.with(shape.translated(0, -6), black(0.11), width);
    return cushion.with(shape.translated(0, 13), downward(shape.boundingRect(), {{0, white(0.3)}, {0.4, white(0)}}), 8);
}

void addTrim(Layer& cushion, Trim trim) {
    const QRectF bounds = cushion.base.bounds();
    switch (trim) {
        case Trim::Plain: break;
        case Trim::Ribs: addSeams(cushion, hatching(bounds, 48, 0)); break;
        case Trim::Flutes: addSeams(cushion, hatching(bounds, 52, 90)); break;
        case Trim::Quilt:
            for (const double degrees : {-50, 50}) addSeams(cushion, hatching(bounds, 56, degrees));
            break;
        case Trim::Stripes:
            for (const double x : {bounds.center().x() - 24, bounds.center().x() + 24}) {
                cushion.with(segment({x, bounds.top()}, {x, bounds.bottom()}), white(0.8), 28);
            }
            break;
        case Trim::Tartan:
            for (const double degrees : {0, 90}) {
                // A shift of 38 both ways is half the pitch, so the thin light threads run midway
                // between the broad ones in either direction.
                const Path threads = hatching(bounds, 76, degrees);
                cushion.with(threads, black(0.4), 34).with(threads.translated(38, 38), white(0.55), 6);
            }
            break;
        case Trim::Perforated: cushion.with(scattered(disc({}, 7), bounds, {34, 28}), black(0.55)); break;
        case Trim::Spots: {
            const Path spots = scattered(shapeOf(u"-17,-4~ -3,-16~ 16,-8~ 11,12~ -8,13~"), bounds, {74, 46});
            cushion.with(spots, black(0.25)).with(spots, black(0.8), 9);
            break;
        }
        // Squares of 40 at a step of 80 leave equal gaps, which the half-step shift of odd rows
        // fills in alternation.
        case Trim::Chequers: cushion.with(scattered(box({0, 0, 40, 40}), bounds, {80, 40}), black(0.7)); break;
    }
}

}  // namespace cars
