#include "stage/canvas.h"

namespace stage {

void Canvas::lineStyle(double thickness, const QColor& colour) {
    pen_ = QPen(colour, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Canvas::penTo(QPointF point) {
    penPosition_ = point;
}

void Canvas::lineTo(QPointF point) {
    if (marks_.empty() || marks_.back().pen != pen_) marks_.push_back({.pen = pen_});
    QPainterPath& path = marks_.back().path;
    if (path.elementCount() == 0 || path.currentPosition() != penPosition_) path.moveTo(penPosition_);
    path.lineTo(point);
    penPosition_ = point;
    changed();
}

void Canvas::fillRect(const QRectF& rect, const QBrush& brush) {
    marks_.push_back({.pen = Qt::NoPen, .brush = brush});
    marks_.back().path.addRect(rect);
    changed();
}

void Canvas::erase() {
    marks_.clear();
    penPosition_ = {};
    changed();
}

void Canvas::changed() {
    drawing_.reset();
    invalidate();
}

PicturePtr Canvas::picture() const {
    if (drawing_ || marks_.empty()) return drawing_;
    QRectF area;
    for (const Mark& mark : marks_) {
        const double margin = mark.pen.style() == Qt::NoPen ? 0 : mark.pen.widthF() / 2;
        area |= mark.path.boundingRect().adjusted(-margin, -margin, margin, margin);
    }
    drawing_ = drawn(area, [marks = marks_](QPainter& painter) {
        for (const Mark& mark : marks) {
            painter.setPen(mark.pen);
            painter.setBrush(mark.brush);
            painter.drawPath(mark.path);
        }
    });
    return drawing_;
}

}  // namespace stage
