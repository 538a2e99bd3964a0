#pragma once

#include "stage/sprites/texture.h"

namespace stage {

/// How a sprite gets to the size that it is shown at.
enum class Sizing {
    Steady,     ///< scaled once and then only blended: for whatever stands or scrolls
    Stretched,  ///< filtered anew on each paint: for whatever changes its size, or is soft and much enlarged
};

/// A texture on show. It is placed, sized (`setWidth`, `setHeight`), hidden and raised like any node.
class Sprite : public Node {
public:
    Sprite(std::string name, Texture texture, Sizing sizing = Sizing::Steady);
    /// One frame for each texture; there must be at least one.
    Sprite(std::string name, std::vector<Texture> textures, Sizing sizing);

    /// The point of the unscaled texture that lies on the sprite's position; at first its top-left corner.
    Sprite& setPivot(QPointF pivot);
    Sprite& setSize(QSizeF size);

protected:
    void showFrame(int frame) override;

private:
    std::vector<Texture> textures_;
    std::vector<PicturePtr> pictures_;
    Sizing sizing_;
};

}  // namespace stage
