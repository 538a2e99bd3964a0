/*
 * Turns touches within a fixed rectangle into moves, zooms and turns of one decal, and outlines
 * that decal with four stretched lines and a dot. arrange() and rotate() both start by dropping
 * the earlier gesture connections, so the handlers of one mode never mix with those of the other.
 * The handlers hold the decal by reference, so it must live until release() or the next mode.
 */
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
constexpr int kSides = 4;

void paintBoundaries(QPainter& painter) {
    painter.setPen(QPen(ui::faded(ui::kGreen, 0.8), 2));
    painter.drawRect(kArea);
    // Both arms of a corner point inwards, as copysign takes the sign of the way to the centre:
    // the top right corner gets (-34, 0) and (0, 34).
    for (const QPointF corner : {kArea.topLeft(), kArea.topRight(), kArea.bottomLeft(), kArea.bottomRight()}) {
        const QPointF inwards = kArea.center() - corner;
        const QPointF along(std::copysign(kCornerLength, inwards.x()), 0);
        const QPointF down(0, std::copysign(kCornerLength, inwards.y()));
        ui::paintNeon(painter, ui::polyline({corner + along, corner, corner + down}), ui::kGreen, 3);
    }
}

/// A line one unit long. As a bitmap it stretches to any length without being rasterised anew.
stage::PicturePtr linePicture() {
    QImage pixel(1, 1, QImage::Format_ARGB32);
    pixel.fill(ui::faded(ui::kWhite, 0.75));
    // The line starts at the origin and is centred across it, so stretching and turning it about
    // the origin keeps it on the decal's edge.
    return stage::bitmap(pixel, {0, -0.75, 1, 1.5});
}

/// Marks the corner that the decal is sized and turned about.
stage::PicturePtr pivotPicture() {
    QPainterPath dot;
    dot.addEllipse(QPointF(), kPivotRadius, kPivotRadius);
    return stage::filled(dot, ui::kGreen);
}

}  // namespace

AdjustArea::AdjustArea() : Node("adjustDecal"), outline_(add()) {
    setPicture(stage::drawn(ui::grown(kArea, 12), paintBoundaries));
    setBounds(kArea).setHitArea(kArea).setTouchable(stage::Touchable::Solid).hide();
    outline_.setClip(ui::grown(kArea, kPivotRadius));
    // outline() finds these by index: children 0 to 3 are the sides, and child 4 is the dot, which
    // must be added last.
    for (int side = 0; side < kSides; ++side) outline_.addPicture(linePicture());
    outline_.addPicture(pivotPicture());
}

void AdjustArea::arrange(Decal& decal) {
    begin(decal);
    const auto inLayer = [&decal](const TouchEvent& touch) { return decal.parent()->fromStage(touch.position); };
    gestures_.push_back(connect(Touch::Press, [this, &decal, inLayer](const TouchEvent& touch) {
        // The first finger down holds the decal until it lifts; others are ignored. The offset
        // keeps the decal from jumping: with the decal at (100, 80) and a press at (130, 90) it is
        // (-30, -10), and a drag to (150, 95) moves the decal to (120, 85).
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
    // release() also hides the area, so show() has to come after it.
    release();
    outline(decal);
    show();
}

void AdjustArea::outline(const Decal& decal) {
    // A polygon made from a rectangle is closed: its fifth point repeats the first, which makes
    // corner + 1 valid for the last side.
    const QPolygonF corners = decal.cornersOnStage();
    for (int corner = 0; corner < kSides; ++corner) {
        const QLineF side(corners[corner], corners[corner + 1]);
        // QLineF::angle() grows anticlockwise, hence the minus: a side pointing straight down
        // measures 270, and -270 is the same turn as 90 clockwise.
        outline_.childAt(corner).moveTo(side.p1()).setScale(side.length(), 1).setRotation(-side.angle());
    }
    outline_.childAt(kSides).moveTo(corners.first());
}

}  // namespace shop
