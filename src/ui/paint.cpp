/*
 * Supplies the shapes, gradients, light effects and cached pictures that the controls are drawn
 * with. The path helpers feed the paint functions, which work on whatever painter they are given.
 * shared() wraps such painting in a picture and keeps it under a key made from a Look and the
 * bounds. Painting can spill over its box through lean, strokes or glow, so callers pass bounds
 * that are grown to match.
 */
#include "ui/paint.h"

#include <QCache>

namespace ui {

namespace {

constexpr int kSharedPictureLimit = 1024;

QLinearGradient gradient(QPointF from, QPointF to, const QGradientStops& stops) {
    QLinearGradient result(from, to);
    result.setStops(stops);
    return result;
}

}  // namespace

QPainterPath slab(const QRectF& box, double radius) {
    QPainterPath upright;
    upright.addRoundedRect(box, radius, radius);
    // A shear about the middle row: x becomes x - kLean * (y - centre). The top and bottom edges
    // therefore move by kLean * height / 2 in opposite directions, the overhang that bounds must
    // allow for.
    return QTransform(1, 0, -kLean, 1, kLean * box.center().y(), 0).map(upright);
}

QPainterPath chamfered(const QRectF& box, double cut) {
    QPainterPath path = polyline({{box.left() + cut, box.top()},
                                  box.topRight(),
                                  {box.right(), box.bottom() - cut},
                                  {box.right() - cut, box.bottom()},
                                  box.bottomLeft(),
                                  {box.left(), box.top() + cut}});
    // Without this a stroke would leave out the cut at the top left.
    path.closeSubpath();
    return path;
}

// The path stays open. Filling closes it implicitly, but a stroke does not join the ends.
QPainterPath polyline(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QList<QPointF>(points));
    return path;
}

QLinearGradient downwards(const QRectF& box, const QGradientStops& stops) {
    return gradient(box.topLeft(), box.bottomLeft(), stops);
}

QLinearGradient across(const QRectF& box, const QGradientStops& stops) {
    return gradient(box.topLeft(), box.topRight(), stops);
}

QPen roundPen(const QBrush& brush, double width) {
    return {brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

void paintHalo(QPainter& painter, const QPainterPath& path, const QColor& colour, double width, double strength) {
    // Overlaid translucent strokes, from the widest to the narrowest, build up light towards the
    // path. Each is weakened as their number grows, so the total stays about the same: width 16
    // takes 5 strokes at full strength, width 30 takes 10 at half.
    const int steps = std::max(5, qRound(width / 3));
    for (int step = 0; step < steps; ++step) {
        const double reach = std::pow(1 - static_cast<double>(step) / steps, 1.4);
        painter.strokePath(path, roundPen(faded(colour, strength * 5 / steps), width * reach));
    }
}

void paintGlow(QPainter& painter, QPointF centre, QSizeF radii, const QColor& colour) {
    QRadialGradient light(0, 0, 1);
    light.setStops({{0, colour},
                    {0.25, faded(colour, 0.6)},
                    {0.5, faded(colour, 0.25)},
                    {0.75, faded(colour, 0.06)},
                    {1, faded(colour, 0)}});
    QBrush brush(light);
    // The gradient is a unit circle that this transform stretches to the ellipse, so neither
    // radius may be 0. Beyond the circle its last, transparent stop goes on, which keeps the
    // corners of the filled box clear.
    brush.setTransform(QTransform(radii.width(), 0, 0, radii.height(), centre.x(), centre.y()));
    painter.fillRect(centred(radii * 2).translated(centre), brush);
}

void paintNeon(QPainter& painter, const QPainterPath& path, const QColor& colour, double width) {
    paintHalo(painter, path, colour, width * 8);
    painter.strokePath(path, roundPen(colour, width));
    painter.strokePath(path, roundPen(mix(colour, kWhite, 0.8), width * 0.42));
}

void paintWell(QPainter& painter, const QRectF& box, const QColor& edge, double radius) {
    const QPainterPath shape = slab(box, radius);
    painter.fillPath(shape, downwards(box, {{0, QColor(0x03040E)}, {1, QColor(0x10143A)}}));
    painter.strokePath(shape, QPen(edge, 1.2));
}

void paintVanes(QPainter& painter, const QRectF& box, const QColor& colour) {
    // Three stripes and two gaps of 0.6 stripe make 4.2 widths. In a box 42 wide the stripes are
    // 10 wide and start at 0, 16 and 32.
    const double width = box.width() / 4.2;
    QRectF vane(box.topLeft(), QSizeF(width, box.height()));
    for (const double strength : {1.0, 0.62, 0.3}) {
        painter.fillPath(slab(vane, 0), faded(colour, strength));
        vane.translate(width * 1.6, 0);
    }
}

void paintHatch(QPainter& painter, const QRectF& box, double step, double strength) {
    const double overhang = box.height() * kLean / 2;
    // Room for the lean is taken off both ends and a partial stripe is dropped. A box too narrow
    // for one stripe gives a count of 0 or less and paints nothing.
    const int stripes = static_cast<int>((box.width() - 2 * overhang) / step);
    for (int stripe = 0; stripe < stripes; ++stripe) {
        const QRectF bar(box.left() + overhang + stripe * step, box.top(), step * 0.34, box.height());
        painter.fillPath(slab(bar, 0), faded(kMist, strength));
    }
}

void Look::append(double value) {
    // The space keeps 1, 23 apart from 12, 3. Twelve digits hold a 32-bit colour value exactly,
    // where the default of six would let similar colours share a key.
    key_ += ' ' + QByteArray::number(value, 'g', 12);
}

void Look::append(const QRectF& box) {
    for (const double value : {box.x(), box.y(), box.width(), box.height()}) append(value);
}

// On a hit `paint` is dropped unused, so whatever it depends on must show in the look or the
// bounds, or a caller gets someone else's picture. The cache has no lock, so calls must not
// overlap between threads.
stage::PicturePtr shared(const Look& look, const QRectF& bounds, Paint paint) {
    static QCache<QByteArray, stage::PicturePtr> pictures(kSharedPictureLimit);
    const QByteArray key = look.key() + Look(" in", bounds).key();
    if (const auto* known = pictures.object(key)) return *known;
    auto picture = stage::drawn(bounds, std::move(paint), stage::Threading::Any);
    // The cache owns this pointer and deletes it on eviction. With the default cost of 1 each, the
    // limit is a number of pictures.
    pictures.insert(key, new stage::PicturePtr(picture));
    return picture;
}

QRectF grown(const QRectF& box, double margin) {
    return box.adjusted(-margin, -margin, margin, margin);
}

QRectF centred(QSizeF size) {
    return {QPointF(-size.width() / 2, -size.height() / 2), size};
}

QRectF touchArea(const QRectF& box) {
    // Each side grows separately and the centre stays, so a long thin box only gets higher.
    return centred(box.size().expandedTo({kTouchTarget, kTouchTarget})).translated(box.center());
}

stage::PicturePtr wellPicture(const QRectF& box) {
    // The margin is the lean's overhang plus room for the outer half of the 1.2 wide edge.
    return shared(Look("well"), grown(box, box.height() * kLean / 2 + 1),
                  [box](QPainter& painter) { paintWell(painter, box); });
}

stage::PicturePtr glowPicture(QSizeF radii, const QColor& colour) {
    // The radii reach the key through the bounds. The centre is the origin, so callers move the
    // picture to where the light should be.
    return shared(Look("glow", colour), centred(radii * 2),
                  [=](QPainter& painter) { paintGlow(painter, {}, radii, colour); });
}

}  // namespace ui
