/*
 * Provides the kinds of picture and the test of whether a point lands on one. `drawn` wraps a
 * painting function, `filled` a path with a brush, and `bitmap` an image; each picture takes a
 * fresh id when it is made. Filled and Bitmap answer `contains` from their geometry. Drawn falls
 * back on the base class, which paints the picture once into a small alpha image and reads that
 * from then on.
 */
#include "stage/picture.h"

#include <atomic>

namespace stage {
namespace {

constexpr double kSilhouetteSide = 256;
/// Glows and shadows are fainter than this, and are not part of the shape.
constexpr int kTouchableAlpha = 40;

class Drawn final : public Picture {
public:
    Drawn(const QRectF& bounds, std::function<void(QPainter&)> paint, Threading threading)
        : bounds_(bounds), paint_(std::move(paint)), threading_(threading) {}

    QRectF bounds() const override { return bounds_; }
    void paint(QPainter& painter) const override { paint_(painter); }
    bool concurrent() const override { return threading_ == Threading::Any; }

private:
    QRectF bounds_;
    std::function<void(QPainter&)> paint_;
    Threading threading_;
};

class Filled final : public Picture {
public:
    // The copied path shares its data with the caller's, so this kind leaves `concurrent` at
    // false.
    Filled(const QPainterPath& path, const QBrush& brush) : path_(path), bounds_(path.boundingRect()), brush_(brush) {}

    QRectF bounds() const override { return bounds_; }
    void paint(QPainter& painter) const override { painter.fillPath(path_, brush_); }
    bool contains(QPointF point) const override { return path_.contains(point); }

private:
    QPainterPath path_;
    QRectF bounds_;
    QBrush brush_;
};

class Bitmap final : public Picture {
public:
    Bitmap(QImage image, const QRectF& bounds) : image_(std::move(image)), bounds_(bounds) {
        // Either format takes 32 bits a pixel, so `pixels()` can be used as a raster without
        // converting it again. With a ratio of 1, image coordinates are pixels.
        image_.convertTo(image_.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        image_.setDevicePixelRatio(1);
    }

    QRectF bounds() const override { return bounds_; }
    void paint(QPainter& painter) const override {
        // The painter samples only four pixels, which shimmers when it shrinks a bitmap far.
        const QSize size = painter.deviceTransform().mapRect(bounds_).size().toSize().expandedTo({1, 1});
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Scaled to its size on the device first, so the painter has hardly anything left to
        // shrink: 1000 pixels shown on 100 are filtered down to 100 here. The size is at least one
        // pixel each way, as scaling to nothing gives a null image.
        painter.drawImage(bounds_, image_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        painter.restore();
    }
    bool contains(QPointF point) const override { return bounds_.contains(point); }
    bool concurrent() const override { return true; }
    const QImage* pixels() const override { return &image_; }

private:
    QImage image_;
    QRectF bounds_;
};

std::uint64_t nextId() {
    // Atomic, so pictures made on different threads still get different ids. The first id is 1.
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

}  // namespace

Picture::Picture() : id_(nextId()) {}

bool Picture::contains(QPointF point) const {
    const QRectF area = bounds();
    if (!area.contains(point)) return false;

    // The longer side is brought down to 256 pixels, and small pictures are not enlarged: 1024 by
    // 512 gives scale 0.25 and a silhouette of 258 by 130.
    const double scale = std::min(1.0, kSilhouetteSide / std::max(area.width(), area.height()));
    // Painted at the first touch and kept, which works because a picture does not change. There is
    // no lock, so only one thread at a time may ask.
    if (silhouette_.isNull()) {
        // The two spare pixels catch points on the right and bottom edges, which QRectF counts as
        // inside.
        QImage image((area.size() * scale).toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.translate(-area.topLeft());
        paint(painter);
        painter.end();
        silhouette_ = image.convertToFormat(QImage::Format_Alpha8);
    }
    const QPointF pixel = (point - area.topLeft()) * scale;
    return qAlpha(silhouette_.pixel(static_cast<int>(pixel.x()), static_cast<int>(pixel.y()))) >= kTouchableAlpha;
}

PicturePtr drawn(const QRectF& bounds, std::function<void(QPainter&)> paint, Threading threading) {
    return std::make_shared<Drawn>(bounds, std::move(paint), threading);
}

PicturePtr filled(const QRectF& rect, const QBrush& brush) {
    QPainterPath path;
    path.addRect(rect);
    return filled(path, brush);
}

PicturePtr filled(const QPainterPath& path, const QBrush& brush) {
    return std::make_shared<Filled>(path, brush);
}

PicturePtr bitmap(QImage image) {
    // Measured before the image is moved away.
    const QRectF bounds = image.rect();
    return bitmap(std::move(image), bounds);
}

PicturePtr bitmap(QImage image, const QRectF& bounds) {
    return std::make_shared<Bitmap>(std::move(image), bounds);
}

}  // namespace stage
