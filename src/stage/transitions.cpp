/*
 * Starts the tweens that bring a node in. Each way first calls atRest(), so that the scale, alpha
 * or x it reads is the resting value and not one caught midway.
 */
#include "stage/transitions.h"

namespace stage {
namespace {

/// Brings an unfinished arrival to its end, so that the node stands where it belongs.
Node& atRest(Node& node) {
    node.finishTweens();
    return node.show();
}

}  // namespace

void zoomIn(Node& node, base::Millis time, QEasingCurve::Type ease) {
    atRest(node);
    // Reads the target scale before setScale(0) overwrites it.
    Tween grow{.scaleX = node.scaleX(), .scaleY = node.scaleY(), .time = time, .ease = ease};
    node.setScale(0).tween(std::move(grow));
}

void photoFlash(Node& node, base::Millis time, QEasingCurve::Type ease) {
    static constexpr double kFadeShare = 0.2;
    const auto develop = [&node, alpha = atRest(node).alpha()](double progress) {
        // Full glare until the fade ends at 0.2, then down evenly: 0.5 at progress 0.6, none at 1.
        const double glare = std::clamp((1 - progress) / (1 - kFadeShare), 0.0, 1.0);
        node.setAlpha(alpha * std::min(progress / kFadeShare, 1.0));
        node.setColour(ColourTransform::towards(Qt::white, glare));
    };
    // Applies the first state at once, before the tween's first step.
    develop(0);
    node.tween({.time = time, .ease = ease, .step = develop});
}

void flyIn(Node& node, base::Millis time, QEasingCurve::Type ease) {
    const double home = atRest(node).x();
    const double leftEdge = node.parent() ? node.parent()->fromStage({0, 0}).x() : 0;
    // With home 200 and a right bound of 300, it starts at -100, just out of sight.
    node.setX(home - (node.boundsInParent().right() - leftEdge)).tween({.x = home, .time = time, .ease = ease});
}

}  // namespace stage
