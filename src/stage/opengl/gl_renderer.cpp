/*
 * Keeps the underlay's sprites and the tree's picture as textures and draws them on request.
 * `update` flattens the underlay into a draw list, has the stage paint its tree into an image, and
 * uploads what is new. `paint` then blends the sprites bottom first and lays the tree on top;
 * until a first `update` has made the tree's texture it does nothing.
 */
#include "stage/opengl/gl_renderer.h"

#include "stage/render/flattener.h"

namespace stage {
namespace {

/// A texture outlasts this many changes of the picture unseen, so an animation's frames are uploaded only once.
constexpr std::int64_t kUpdatesKept = 90;

}  // namespace

bool GlRenderer::update(Stage& stage) {
    stage.setUnderlayPainted(false);
    if (!stage.needsPaint()) return false;
    display_ = {QPoint(), stage.viewport()};
    const bool spritesChanged = updateSprites(stage);
    // The tree comes first in the expression, as `||` would skip its upload whenever the sprites
    // had changed.
    return updateTree(stage) || spritesChanged;
}

bool GlRenderer::updateSprites(Stage& stage) {
    DrawList sprites;
    Flattener(stage.quality()).addContent(stage.underlay(), {}, display_, sprites);
    if (std::ranges::equal(sprites, sprites_, {}, &Blit::hash, &Blit::hash)) return false;

    sprites_ = std::move(sprites);
    layers_ = realise(sprites_, std::move(layers_));
    ++updates_;
    // A texture is made only for a key that has none yet; the others just have their last use
    // renewed.
    for (const Blit& blit : sprites_) {
        residents_.try_emplace(blit.raster->key, blit.raster->image).first->second.lastUse = updates_;
    }
    // At update 100 a texture last used at 9 goes and one used at 10 stays. An empty list drops
    // them all.
    std::erase_if(residents_, [this](const auto& entry) {
        return sprites_.empty() || entry.second.lastUse < updates_ - kUpdatesKept;
    });
    return true;
}

bool GlRenderer::updateTree(Stage& stage) {
    const QRegion damage = stage.paint();
    if (tree_) {
        tree_->update(stage.image(), damage);
    } else {
        tree_.emplace(stage.image());
    }
    return !damage.isEmpty();
}

void GlRenderer::paint() {
    if (!tree_) return;
    blitter_.begin(display_.size());
    for (const Blit& blit : sprites_) blitter_.paint(blit, residents_.at(blit.raster->key).texture);
    // The raster lends only its rectangle; the pixels come from the tree's texture.
    blitter_.paint({.raster = std::make_shared<Raster>(Raster{.rect = display_}), .bounds = display_, .smooth = false},
                   *tree_);
}

}  // namespace stage
