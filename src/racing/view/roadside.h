#pragma once

#include "stage/sprites/sprite.h"

namespace racing {

/// All that rushes past the cars: two strips of sidewalk with their lamps, palms and signs above, and the road's
/// markings below. The faster it goes, the more it blurs.
class Roadside : public stage::Node {
public:
    Roadside();

    /// Draws it, or draws it anew, at `scale` pixels a unit. That is work for other threads; this one runs `meanwhile`.
    void drawAt(double scale, const std::function<void()>& meanwhile);
    /// One frame.
    void scroll(double velocity);

private:
    void showBlur();

    Node& sidewalk1_;
    Node& sidewalk2_;
    Node& startLine_;
    double velocity_ = 0;
};

}  // namespace racing
