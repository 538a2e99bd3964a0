#pragma once

#include <QPen>

#include "stage/node.h"

namespace stage {

/// A surface that is drawn on while the game runs: a graph's lines, a rectangle tiled with a bitmap.
class Canvas : public Node {
public:
    using Node::Node;

    void lineStyle(double thickness, const QColor& colour);
    void penTo(QPointF point);
    void lineTo(QPointF point);
    /// A QBrush made from a QImage repeats it from the origin.
    void fillRect(const QRectF& rect, const QBrush& brush);
    void erase();

    PicturePtr picture() const override;

private:
    struct Mark {
        QPainterPath path;
        QPen pen;
        QBrush brush;
    };

    void changed();

    std::vector<Mark> marks_;
    QPen pen_;
    QPointF penPosition_;
    mutable PicturePtr drawing_;
};

}  // namespace stage
