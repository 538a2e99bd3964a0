#pragma once

#include <optional>

#include "shop/decals/decal.h"

namespace shop {

/// The green boundaries around the car, within which fingers or the mouse work on the decal. It outlines the decal,
/// which would otherwise be lost wherever it lies beside the bodywork.
class AdjustArea : public stage::Node {
public:
    /// Starts hidden.
    AdjustArea();

    /// From now on a drag moves `decal` and a pinch sizes it.
    void arrange(Decal& decal);
    /// From now on a turn rotates it, and nothing else acts. The mouse wheel does whichever is listened for.
    void rotate(Decal& decal);
    /// Hides the area, and ends a drag that is under way.
    void release();

private:
    struct Grip {
        int finger;
        QPointF offset;  ///< of the decal from the finger, in the decal layer
    };

    void begin(const Decal& decal);
    void outline(const Decal& decal);

    stage::Node& outline_;
    std::optional<Grip> grip_;
    std::vector<base::Connection> gestures_;
};

}  // namespace shop
