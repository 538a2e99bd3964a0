#pragma once

#include "stage/stage.h"

namespace stage {

/// A place for sprites beneath the whole display tree, for as long as this object lives. It has a space of its own,
/// which is fitted evenly into the display whatever the stage's scale mode, and follows when the display is resized.
class SpriteLayer {
public:
    explicit SpriteLayer(Stage& stage, QSizeF size = kArea.size());
    SpriteLayer(const SpriteLayer&) = delete;
    SpriteLayer& operator=(const SpriteLayer&) = delete;
    ~SpriteLayer();

    /// Add the sprites here, or a node that holds them.
    Node& root() const { return *root_; }
    /// Device pixels a unit: the scale at which textures come out sharp.
    double pixelScale() const { return root_->scaleX(); }

private:
    void fit(QSize viewport);

    QSizeF size_;
    Ref<> root_;
    base::Connection resized_;
};

}  // namespace stage
