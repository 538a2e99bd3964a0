// Where a node is and how large.
#include "stage/hit_test.h"
#include "stage/node.h"

namespace stage {

// `change` takes the field and its new value, and the setters hand on the node that it returns.
Node& Node::moveTo(QPointF position) {
    return change(position_, position);
}

Node& Node::setScale(double scaleX, double scaleY) {
    change(scaleX_, scaleX);
    return change(scaleY_, scaleY);
}

Node& Node::setRotation(double degrees) {
    return change(rotation_, degrees);
}

// Qt applies the last call first, so a point is scaled, then turned, then moved. At (10, 0), with
// 90 degrees and scale 2, the point (1, 0) goes through (2, 0) and (0, 2) to (10, 2).
QTransform Node::transform() const {
    return QTransform::fromTranslate(x(), y()).rotate(rotation_).scale(scaleX_, scaleY_);
}

// The left factor acts first: from this node to its parent, and so on up to the root.
QTransform Node::stageTransform() const {
    return parent_ ? transform() * parent_->stageTransform() : transform();
}

QRectF Node::bounds() const {
    // Bounds that were set by hand win outright, without the clip.
    if (bounds_) return *bounds_;
    const PicturePtr own = picture();
    QRectF all = own ? own->bounds() : QRectF();
    for (const auto& child : children_) all |= child->boundsInParent();
    return clip_ ? all & *clip_ : all;
}

Node& Node::setBounds(const QRectF& bounds) {
    bounds_ = bounds;
    return *this;
}

// The sign of the scale survives, so a mirrored node stays mirrored: natural width 50, width 100
// and scale -1 give -2. Without a natural width there is nothing to scale and the node stays as it
// is.
Node& Node::setWidth(double width) {
    const double natural = bounds().width();
    return natural > 0 ? setScale(std::copysign(width / natural, scaleX_), scaleY_) : *this;
}

Node& Node::setHeight(double height) {
    const double natural = bounds().height();
    return natural > 0 ? setScale(scaleX_, std::copysign(height / natural, scaleY_)) : *this;
}

bool Node::hitTest(QPointF stagePoint) const {
    return covers(*this, stagePoint);
}

}  // namespace stage
