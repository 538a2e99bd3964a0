#include "stage/hit_test.h"

namespace stage {
namespace {

bool pictureContains(const Node& node, QPointF local) {
    const PicturePtr picture = node.picture();
    return picture && picture->contains(local);
}

bool drawn(const Node& node) {
    return node.visible() && !node.isMask();
}

/// The point in the node's own coordinates, unless its clip or its mask shuts the point out.
std::optional<QPointF> enter(const Node& node, QPointF stagePoint, const QTransform& toStage) {
    if (!toStage.isInvertible()) return std::nullopt;
    const QPointF local = toStage.inverted().map(stagePoint);
    if (node.clip() && !node.clip()->contains(local)) return std::nullopt;
    if (node.mask() && !covers(*node.mask(), stagePoint)) return std::nullopt;
    return local;
}

struct Search {
    QPointF point;
    const std::function<bool(const Node&)>& wants;

    Node* in(Node& node, const QTransform& toStage, bool wanted) const {
        if (!drawn(node) || node.touchable() == Touchable::No) return nullptr;
        wanted = wanted || node.touchable() == Touchable::Solid || wants(node);
        // Shapes are looked at only for nodes that could take the touch.
        if (!wanted && node.children().empty()) return nullptr;
        const auto local = enter(node, point, toStage);
        if (!local) return nullptr;

        for (int index = node.childCount() - 1; index >= 0; --index) {
            Node& child = node.childAt(index);
            if (Node* hit = in(child, child.transform() * toStage, wanted && !node.hitArea())) return hit;
        }
        const bool inside =
            wanted && (node.hitArea() ? node.hitArea()->contains(*local) : pictureContains(node, *local));
        return inside ? &node : nullptr;
    }
};

}  // namespace

Node* hitNode(Node& root, QPointF point, const std::function<bool(const Node&)>& wants) {
    return Search{point, wants}.in(root, root.stageTransform(), false);
}

bool covers(const Node& node, QPointF stagePoint) {
    const auto local = enter(node, stagePoint, node.stageTransform());
    if (!local) return false;
    if (node.hitArea()) return node.hitArea()->contains(*local);
    return pictureContains(node, *local) || std::ranges::any_of(node.children(), [&](const auto& child) {
               return drawn(*child) && covers(*child, stagePoint);
           });
}

}  // namespace stage
