#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace stage {

/// An unchanging drawing. Any number of nodes may show one; it is rasterised once for each scale it is seen at.
class Picture {
public:
    Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    virtual ~Picture() = default;

    /// Everything that `paint` touches.
    virtual QRectF bounds() const = 0;
    /// Paints into an image of its own, so composition modes act on this picture alone. `painter.deviceTransform()`
    /// tells the scale.
    virtual void paint(QPainter& painter) const = 0;
    /// Whether a touch at `point` lands on the drawing. By default: whether anything is painted there.
    virtual bool contains(QPointF point) const;
    /// Whether `paint` may run on a worker thread while other pictures paint. Mind that a QPainterPath fills caches
    /// when it is first drawn, so two concurrent pictures must not share a path's data.
    virtual bool concurrent() const { return false; }
    /// The pixels, for a picture that is nothing but a bitmap stretched over its bounds.
    virtual const QImage* pixels() const { return nullptr; }

    /// Never used twice in a run, so a raster cannot outlive its picture's identity.
    std::uint64_t id() const { return id_; }

private:
    std::uint64_t id_;
    mutable QImage silhouette_;
};

using PicturePtr = std::shared_ptr<const Picture>;

enum class Threading { Main, Any };

/// A picture that `paint` draws. It runs again for each new scale, so it must own what it captures.
PicturePtr drawn(const QRectF& bounds, std::function<void(QPainter&)> paint, Threading threading = Threading::Main);
PicturePtr filled(const QRectF& rect, const QBrush& brush);
PicturePtr filled(const QPainterPath& path, const QBrush& brush);
/// A smoothed bitmap at one unit a pixel, with its top-left corner on the origin.
PicturePtr bitmap(QImage image);
/// A smoothed bitmap stretched over `bounds`.
PicturePtr bitmap(QImage image, const QRectF& bounds);

}  // namespace stage
