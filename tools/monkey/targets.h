#pragma once

#include "base/random.h"
#include "stage/stage.h"

namespace monkey {

/// Finds pieces to press. It favours those it has pressed least, so that play gets into the far corners of the game.
class Targets {
public:
    explicit Targets(base::Random& random) : random_(random) {}

    /// A point on a live piece; anywhere on the stage if none is found.
    QPointF next(stage::Stage& stage, std::string_view screen);
    QPointF anywhere(const stage::Stage& stage);

private:
    std::optional<QPointF> pointOn(const stage::Node& piece);
    QPointF inside(const QRectF& area);

    base::Random& random_;
    std::unordered_map<std::string, int> presses_;
};

}  // namespace monkey
