#pragma once

#include "stage/node.h"

namespace stage {

/// The pixels of a sprite, and the size in units that they stand for.
struct Texture {
    QImage pixels;
    QSizeF size;

    /// What `node` draws from its origin to `size`, at `scale` pixels a unit, over `background`. The node's own place
    /// and look are not applied.
    static Texture of(const Node& node, QSizeF size, double scale, const QColor& background = Qt::transparent);
    /// A picture from its origin, stretched over `size`. For a concurrent picture this may run on any thread.
    static Texture of(const Picture& picture, QSizeF size, double scale);
    /// The piece that covers `area`, given in units.
    Texture cut(const QRectF& area) const;
};

/// The whole pixels that it takes to cover `size`.
QSize pixelsCovering(QSizeF size);

}  // namespace stage
