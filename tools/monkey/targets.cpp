/*
 * Chooses where to press. It gathers the nodes that take fingers, draws up to three that can
 * really be hit, and returns a point on the one with the fewest presses so far. Only that one's
 * count goes up, and the counts last as long as the Targets object.
 */
#include "targets.h"

namespace monkey {
namespace {

/// How many pieces compete for each press, and how often a point is drawn on each.
constexpr int kRivals = 3;
constexpr int kTries = 3;

void collectLive(const stage::Node& node, std::vector<const stage::Node*>& live) {
    // A hidden or untouchable node rules out everything below it as well.
    if (!node.visible() || node.touchable() == stage::Touchable::No) return;
    if (node.handlesFingers()) live.push_back(&node);
    for (const auto& child : node.children()) collectLive(*child, live);
}

/// The way out of a screen is on every screen. Counting it once keeps it from being favoured on each.
std::string keyOf(const stage::Node& piece, std::string_view screen) {
    std::string key = piece.name();
    for (const stage::Node* above = piece.parent(); above; above = above->parent()) {
        // A piece inside the screen's own node is counted per screen. One found elsewhere keeps
        // its bare name and shares one count across screens.
        if (above->name() == screen) return key.append(screen);
    }
    return key;
}

}  // namespace

QPointF Targets::next(stage::Stage& stage, std::string_view screen) {
    std::vector<const stage::Node*> live;
    collectLive(stage, live);

    int* fewest = nullptr;
    QPointF best = anywhere(stage);
    for (int rivals = 0; rivals < kRivals && !live.empty();) {
        const auto drawn = live.begin() + random_.pick(0, static_cast<int>(live.size()) - 1);
        const stage::Node& piece = **drawn;
        // Taken out so that it is not drawn twice. Pieces without a point to hit do not count as
        // rivals.
        live.erase(drawn);
        const auto point = pointOn(piece);
        if (!point) continue;
        ++rivals;
        int& presses = presses_[keyOf(piece, screen)];
        if (fewest && *fewest <= presses) continue;
        // Stays valid while presses_ grows, since an unordered_map does not move its elements. On
        // a tie the earlier draw wins.
        fewest = &presses;
        best = *point;
    }
    if (fewest) ++*fewest;
    return best;
}

QPointF Targets::anywhere(const stage::Stage& stage) {
    return inside({QPointF(), stage.size()});
}

std::optional<QPointF> Targets::pointOn(const stage::Node& piece) {
    stage::Stage& stage = *piece.stage();
    const QRectF own = piece.hitArea() ? *piece.hitArea() : piece.bounds();
    const QRectF area = piece.stageTransform().mapRect(own) & QRectF(QPointF(), stage.size());
    for (int tries = 0; tries < kTries && !area.isEmpty(); ++tries) {
        const QPointF point = inside(area);
        // Another piece may lie on top. The point counts only if the hit is on this piece or
        // within it.
        const stage::Node* hit = stage.input().nodeAt(point);
        if (hit && piece.holds(*hit)) return point;
    }
    return std::nullopt;
}

QPointF Targets::inside(const QRectF& area) {
    return {random_.between(area.left(), area.right()), random_.between(area.top(), area.bottom())};
}

}  // namespace monkey
