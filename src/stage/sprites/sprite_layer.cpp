/*
 * Puts a clipped node into the stage's underlay, refits it whenever the stage reports a resize,
 * and removes it at the end.
 */
#include "stage/sprites/sprite_layer.h"

namespace stage {

SpriteLayer::SpriteLayer(Stage& stage, QSizeF size)
    : size_(size),
      root_(&stage.underlay().add("sprites")),
      resized_(stage.resized.connect([this, &stage] { fit(stage.viewport()); })) {
    root_->setClip(QRectF(QPointF(), size));
    fit(stage.viewport());
}

SpriteLayer::~SpriteLayer() {
    if (root_) root_->remove();
}

void SpriteLayer::fit(QSize viewport) {
    const QTransform view = letterbox(size_, viewport);
    // letterbox scales both axes alike, so m11 serves for both.
    root_->setScale(view.m11()).moveTo(view.dx(), view.dy());
}

}  // namespace stage
