/*
 * Shows a number on a painted shield that is shared by all level shields, whatever their size,
 * because size is applied as a scale on the node.
 */
#include "ui/level_shield.h"

#include "ui/paint.h"

namespace ui {

namespace {

constexpr QRectF kShield{-17, -20, 34, 40};

void paintShield(QPainter& painter) {
    QPainterPath shape = polyline({{0, -19}, {17, -13}, {17, 7}, {0, 20}, {-17, 7}, {-17, -13}});
    shape.closeSubpath();
    paintGlow(painter, {}, {32, 30}, faded(kIon, 0.4));
    painter.setBrush(downwards(kShield, {{0, QColor(0x1B7FA8)}, {1, QColor(0x0C1E52)}}));
    painter.setPen(roundPen(downwards(kShield, {{0, QColor(0xD6FBFF)}, {0.5, kIon}, {1, QColor(0x1A8FC0)}}), 2.2));
    painter.drawPath(shape);
}

}  // namespace

LevelShield::LevelShield(std::string name, const LevelShieldSpec& spec) {
    // The picture is 64 x 60 to hold the glow, but the node's bounds are the bare shield. The
    // height in the spec therefore measures the shield alone: 60 gives a scale of 60 / 40 = 1.5.
    setPicture(shared(Look("shield"), centred({64, 60}), paintShield)).setBounds(kShield);
    moveTo(spec.centre).setScale(spec.height / kShield.height());
    number_ = &add<stage::Text>(std::move(name), centred({27, 30}), tileStyle(23));
    setLevel(spec.level);
}

}  // namespace ui
