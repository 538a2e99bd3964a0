#include "racing/dashboard/final_flag.h"

#include "stage/stage.h"
#include "ui/paint.h"

namespace racing {
namespace {

constexpr QRectF kCloth{0, 0, stage::kWidth + 584, stage::kHeight};
constexpr double kSquare = 92;
constexpr int kColumns = 16;
constexpr int kRows = 9;
constexpr double kFoldLength = 400;
constexpr double kFoldSlant = 0.35;

double foldAt(QPointF point) {
    return 2 * std::numbers::pi * (point.x() + kFoldSlant * point.y()) / kFoldLength;
}

/// Where the wind puts a point of the cloth, given in squares.
QPointF billowed(double column, double row) {
    const QPointF flat(150 + column * kSquare - row * 12 + 22 * std::sin(row * 1.1), (row - 1) * kSquare);
    return flat + QPointF(16 * std::cos(foldAt(flat)), 30 * std::sin(foldAt(flat)));
}

QPolygonF patch(const QRect& squares) {
    constexpr int kStepsPerSquare = 8;
    const QPolygonF corners(QRectF{squares});
    QPolygonF outline;
    for (qsizetype side = 0; side + 1 < corners.size(); ++side) {
        const QLineF edge(corners[side], corners[side + 1]);
        const int steps = qRound(edge.length()) * kStepsPerSquare;
        for (int step = 0; step < steps; ++step) {
            const QPointF point = edge.pointAt(static_cast<double>(step) / steps);
            outline << billowed(point.x(), point.y());
        }
    }
    return outline;
}

/// Light and shade that repeat with the folds.
QLinearGradient folds(const QColor& shade, const QColor& colour, const QColor& light) {
    const QPointF across(1, kFoldSlant);
    QLinearGradient gradient({}, across * kFoldLength / QPointF::dotProduct(across, across));
    gradient.setSpread(QGradient::RepeatSpread);
    gradient.setStops({{0, shade}, {0.28, colour}, {0.5, light}, {0.72, colour}, {1, shade}});
    return gradient;
}

void paintFlag(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(folds(ui::kInk, ui::kNight, ui::mix(ui::kSteel, ui::kViolet, 0.15)));
    painter.drawPolygon(patch({0, 0, kColumns, kRows}));
    painter.setBrush(folds(ui::mix(ui::kSlate, ui::kMist, 0.3), ui::mix(ui::kMist, ui::kWhite, 0.6), Qt::white));
    for (int row = 0; row < kRows; ++row) {
        for (int column = row % 2; column < kColumns; column += 2) painter.drawPolygon(patch({column, row, 1, 1}));
    }
}

}  // namespace

FinalFlag::FinalFlag() : Node("final_flag") {
    setPicture(ui::shared(ui::Look("final_flag"), kCloth, paintFlag));
    setX(stage::kWidth).hide();
}

void FinalFlag::wave() {
    // Slow at first, so that the finish or the smoke of a blown engine is seen before the cloth covers it.
    show().tween({.x = kCloth.width() - 2 * stage::kWidth, .time = 1s, .ease = QEasingCurve::InQuad});
}

}  // namespace racing
