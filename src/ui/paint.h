#pragma once

#include <QLinearGradient>

#include "stage/picture.h"
#include "ui/theme.h"

/// The strokes that the kit is painted with, for pieces of a screen's own that should match it.
namespace ui {

/// A rounded box that leans. Its middle row keeps the width and place of `box`.
QPainterPath slab(const QRectF& box, double radius = 6);
/// An upright box with its top-left and bottom-right corners cut off.
QPainterPath chamfered(const QRectF& box, double cut = 16);
QPainterPath polyline(std::initializer_list<QPointF> points);

QLinearGradient downwards(const QRectF& box, const QGradientStops& stops);
QLinearGradient across(const QRectF& box, const QGradientStops& stops);
/// A pen with round ends and corners.
QPen roundPen(const QBrush& brush, double width);

/// A soft light along both sides of a path, `width` across.
void paintHalo(QPainter& painter, const QPainterPath& path, const QColor& colour, double width = 16,
               double strength = 0.07);
/// A pool of light that fades out towards an ellipse. The colour's alpha is its strength.
void paintGlow(QPainter& painter, QPointF centre, QSizeF radii, const QColor& colour);
/// A glowing tube. It reaches 4 x `width` from its path.
void paintNeon(QPainter& painter, const QPainterPath& path, const QColor& colour, double width = 2);
/// A sunken slab, for values and tracks.
void paintWell(QPainter& painter, const QRectF& box, const QColor& edge = QColor(0x32, 0x3A, 0x78), double radius = 4);
/// Three fading stripes that fill `box`: the mark before a heading.
void paintVanes(QPainter& painter, const QRectF& box, const QColor& colour);
/// Faint leaning stripes.
void paintHatch(QPainter& painter, const QRectF& box, double step = 9, double strength = 0.08);

using Paint = std::function<void(QPainter&)>;

/// What tells one shared picture from another: a name, then every value that its painting depends on.
class Look {
public:
    template <typename... Values>
    explicit Look(const char* name, const Values&... values) : key_(name) {
        (append(values), ...);
    }
    const QByteArray& key() const { return key_; }

private:
    void append(double value);
    void append(const QColor& colour) { append(colour.rgba()); }
    void append(const QRectF& box);
    template <typename Enum>
    requires std::is_enum_v<Enum>
    void append(Enum value) { append(static_cast<int>(value)); }

    QByteArray key_;
};

/// The one picture of that look and those bounds, so that all who show it share a raster. `paint` may run on any
/// thread: it must build its own paths and draw no text.
stage::PicturePtr shared(const Look& look, const QRectF& bounds, Paint paint);

/// `box` with `margin` added on every side.
QRectF grown(const QRectF& box, double margin);
/// A box of that size around the origin.
QRectF centred(QSizeF size);
/// `box`, widened and heightened where it is smaller than a finger.
QRectF touchArea(const QRectF& box);

stage::PicturePtr wellPicture(const QRectF& box);
stage::PicturePtr glowPicture(QSizeF radii, const QColor& colour);

}  // namespace ui
