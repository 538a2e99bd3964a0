/*
 * Makes textures by drawing a node or a picture into an image, and cuts pieces out of them. Pixels
 * and size in units travel together, and their ratio gives the scale.
 */
#include "stage/sprites/texture.h"

#include "stage/capture.h"

namespace stage {

Texture Texture::of(const Node& node, QSizeF size, double scale, const QColor& background) {
    QImage pixels = capture(node, QRectF(QPointF(), size), pixelsCovering(size * scale));
    if (background.alpha() > 0) {
        QPainter painter(&pixels);
        // The node is already drawn, so the background is painted beneath it.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        painter.fillRect(pixels.rect(), background);
    }
    return {std::move(pixels), size};
}

Texture Texture::of(const Picture& picture, QSizeF size, double scale) {
    QImage pixels(pixelsCovering(size * scale), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels.width() / picture.bounds().right(), pixels.height() / picture.bounds().bottom());
    picture.paint(painter);
    // The painter must let go of the image before it is moved away.
    painter.end();
    return {std::move(pixels), size};
}

Texture Texture::cut(const QRectF& area) const {
    // The ratio is taken from the real image, which rounding up may have made larger than size *
    // scale.
    const auto toPixels = QTransform::fromScale(pixels.width() / size.width(), pixels.height() / size.height());
    return {pixels.copy(toPixels.mapRect(area).toRect()), area.size()};
}

QSize pixelsCovering(QSizeF size) {
    // Without this, a computed 100.0000001 would take 101 pixels instead of 100.
    constexpr double kRoundingNoise = 1e-6;
    return QSize(qCeil(size.width() - kRoundingNoise), qCeil(size.height() - kRoundingNoise)).expandedTo({1, 1});
}

}  // namespace stage
