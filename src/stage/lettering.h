#pragma once

#include "stage/text.h"

namespace stage {

/// A text laid out in its box, as outlines: the same shapes at every scale, on any thread.
class Lettering final : public Picture {
public:
    Lettering(const QString& text, const QRectF& box, const TextStyle& style);

    QSizeF textSize() const { return textSize_; }

    QRectF bounds() const override { return bounds_; }
    void paint(QPainter& painter) const override;
    bool contains(QPointF point) const override { return box_.contains(point); }
    bool concurrent() const override { return true; }

private:
    QPainterPath outlines_;
    QRectF box_;
    QRectF bounds_;
    QSizeF textSize_;
    QColor colour_;
    QColor shadow_;
    QPointF shadowOffset_;
    QColor glow_;
    double glowRadius_ = 0;
};

}  // namespace stage
