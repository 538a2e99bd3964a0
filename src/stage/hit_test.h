#pragma once

#include "stage/node.h"

namespace stage {

/// The innermost, top-most node below `root` at `point` that it or an ancestor `wants` touches for, or that is solid.
Node* hitNode(Node& root, QPointF point, const std::function<bool(const Node&)>& wants);

/// Whether the visible shape or the hit area of `node` lies under a point of the stage, whatever lies above it.
bool covers(const Node& node, QPointF stagePoint);

}  // namespace stage
