/*
 * Turns textures into pictures laid around a pivot and shows one of them as the node's picture.
 * setPivot rebuilds one picture for each texture, in the same order, and showFrame picks from that
 * list.
 */
#include "stage/sprites/sprite.h"

namespace stage {
namespace {

/// Rasterised like a drawing, once for each scale. It fills whole pixels, so that strips laid end to end show no seam.
PicturePtr steadyBitmap(QImage pixels, const QRectF& bounds) {
    const auto paint = [pixels = std::move(pixels), bounds](QPainter& painter) {
        const QRectF shown = painter.transform().mapRect(bounds);
        // Without the transform, scaled pixels land one to one on device pixels. The corner is
        // rounded and the size rounded up: a width of 10.4 fills 11.
        painter.resetTransform();
        painter.drawImage(shown.topLeft().toPoint(),
                          pixels.scaled(pixelsCovering(shown.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    };
    return drawn(bounds, paint, Threading::Any);
}

}  // namespace

Sprite::Sprite(std::string name, Texture texture, Sizing sizing)
    : Sprite(std::move(name), std::vector{std::move(texture)}, sizing) {}

Sprite::Sprite(std::string name, std::vector<Texture> textures, Sizing sizing)
    : Node(std::move(name)), textures_(std::move(textures)), sizing_(sizing) {
    setFrameCount(static_cast<int>(textures_.size()));
    setPivot({});
}

Sprite& Sprite::setPivot(QPointF pivot) {
    pictures_.clear();
    for (const Texture& texture : textures_) {
        // A pivot of (5, 8) puts the top-left corner at (-5, -8), so the pivot falls on the node's
        // origin.
        const QRectF bounds(-pivot, texture.size);
        pictures_.push_back(sizing_ == Sizing::Steady ? steadyBitmap(texture.pixels, bounds)
                                                      : bitmap(texture.pixels, bounds));
    }
    // Swaps the shown picture for its rebuilt one. The qualified name bypasses any override, as
    // this also runs during construction.
    Sprite::showFrame(frame());
    return *this;
}

Sprite& Sprite::setSize(QSizeF size) {
    setWidth(size.width()).setHeight(size.height());
    return *this;
}

void Sprite::showFrame(int frame) {
    // Frames count from 1; at throws for a number outside the list.
    setPicture(pictures_.at(static_cast<std::size_t>(frame - 1)));
}

}  // namespace stage
