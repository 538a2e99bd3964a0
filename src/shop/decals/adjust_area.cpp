#include "shop/decals/adjust_area.h"

#include "ui/paint.h"
#include "ui/theme.h"

namespace shop {
namespace {

using stage::Touch;
using stage::TouchEvent;

constexpr QRectF kArea{8, 52, 944, 362};
constexpr double kCornerLength = 34;
constexpr double kPivotRadius = 5;

void paintBoundaries(QPainter& painter) {
    painter.setPen(QPen(ui::faded(ui::kGreen, 0.8), 2));
    painter.drawRect(kArea);
    for (const QPointF corner : {kArea.topLeft(), kArea.topRight(), kArea.bottomLeft(), kArea.bottomRight()}) {
        const QPointF inwards = kArea.center() - corner;
        const QPointF along(std::copysign(kCornerLength, inwards.x()), 0);
        const QPointF down(0, std::copysign(kCornerLength, inwards.y()));
        ui::paintNeon(painter, ui::polyline({corner + along, corner, corner + down}), ui::kGreen, 3);
    }
}

}  // namespace

AdjustArea::AdjustArea() : Node("adjustDecal"), outline_(add()) {
    setPicture(stage::drawn(ui::grown(kArea, 12), paintBoundaries));
    setBounds(kArea).setHitArea(kArea).setTouchable(stage::Touchable::Solid).hide();
}

void AdjustArea::arrange(Decal& decal) {
    begin(decal);
    const auto inLayer = [&decal](const TouchEvent& touch) { return decal.parent()->fromStage(touch.position); };
    gestures_.push_back(connect(Touch::Press, [this, &decal, inLayer](const TouchEvent& touch) {
        if (!grip_) grip_ = Grip{touch.finger, decal.position() - inLayer(touch)};
    }));
    gestures_.push_back(connect(Touch::Drag, [this, &decal, inLayer](const TouchEvent& touch) {
        if (!grip_ || grip_->finger != touch.finger) return;
        decal.moveTo(inLayer(touch) + grip_->offset);
        outline(decal);
    }));
    gestures_.push_back(connect(Touch::Lift, [this](const TouchEvent& touch) {
        if (grip_ && grip_->finger == touch.finger) grip_.reset();
    }));
    gestures_.push_back(connect(Touch::Pinch, [this, &decal](const TouchEvent& touch) {
        decal.zoom(touch.scale);
        outline(decal);
    }));
}

void AdjustArea::rotate(Decal& decal) {
    begin(decal);
    gestures_.push_back(connect(Touch::Turn, [this, &decal](const TouchEvent& touch) {
        decal.turn(touch.degrees);
        outline(decal);
    }));
}

void AdjustArea::release() {
    gestures_.clear();
    grip_.reset();
    hide();
}

void AdjustArea::begin(const Decal& decal) {
    release();
    outline(decal);
    show();
}

void AdjustArea::outline(const Decal& decal) {
    const QPolygonF corners = decal.cornersOnStage();
    const QRectF seen = ui::grown(corners.boundingRect(), kPivotRadius + 1) & ui::grown(kArea, 2);
    outline_.setVisible(!seen.isEmpty());
    if (seen.isEmpty()) return;
    outline_.setPicture(stage::drawn(seen, [corners](QPainter& painter) {
        painter.setPen(QPen(ui::faded(ui::kWhite, 0.9), 1.5, Qt::DashLine));
        painter.drawPolygon(corners);
        painter.setPen(QPen(ui::kInk, 1.5));
        painter.setBrush(ui::kGreen);
        painter.drawEllipse(corners.first(), kPivotRadius, kPivotRadius);
    }));
}

}  // namespace shop
