#pragma once

#include "stage/opengl/gl_blitter.h"
#include "stage/render/compositor.h"
#include "stage/stage.h"

namespace stage {

/// Shows a stage through OpenGL: each sprite as a texture of its own, and above them the tree's picture as one more.
/// Its context must be current whenever it is made, used or destroyed.
class GlRenderer {
public:
    bool working() const { return blitter_.working(); }

    /// Brings the textures up to date with `stage`, and says whether the picture has changed.
    bool update(Stage& stage);
    /// Paints the whole picture, as of the last update, into the frame buffer.
    void paint();

private:
    struct Resident {
        explicit Resident(const QImage& image) : texture(image) {}
        GlTexture texture;
        std::int64_t lastUse = 0;
    };

    bool updateSprites(Stage& stage);
    bool updateTree(Stage& stage);

    GlBlitter blitter_;
    DrawList sprites_;
    Layers layers_;
    std::unordered_map<std::uint64_t, Resident> residents_;
    std::int64_t updates_ = 0;
    std::optional<GlTexture> tree_;
    QRect display_;
};

}  // namespace stage
