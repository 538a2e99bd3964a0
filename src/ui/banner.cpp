/*
 * Draws a message plate and slides it in and out of sight. The kind matters only at construction,
 * where one of two builders sets the picture, the icon, the text node and the two resting heights.
 * `announce` then works from those members alone, the same way for both kinds.
 */
#include "ui/banner.h"

#include "stage/stage.h"
#include "ui/icon.h"
#include "ui/paint.h"
#include "ui/plate.h"

namespace ui {

namespace {

constexpr auto kSlideTime = 1s;
// Counted from the announcement, so it includes the slide in: the plate rests for about four
// seconds before it leaves.
constexpr auto kStayTime = 5s;
/// It stops short of the bottom right corner, where each screen has its main button, and of the paint shop's
/// sliders.
constexpr QRectF kAlertBox{0, 0, 520, 60};
constexpr double kAlertShadow = 16;
/// The goal banner hangs above its origin.
constexpr QRectF kGoalBox{-290, -76, 580, 76};
constexpr double kGoalMargin = 5;

void paintAlert(QPainter& painter) {
    // The plate starts 40 to the left of the box, so its slanted end and that part of its outline
    // fall outside the picture, which begins at x = 0.
    const QPainterPath shape = slab(kAlertBox.adjusted(-40, 0, 0, 0), 0);
    const QRectF tab(-20, 0, 84, kAlertBox.height());
    paintHalo(painter, shape, kInk, kAlertShadow, 0.3);
    painter.fillPath(shape, downwards(kAlertBox, {{0, QColor(0x232A68)}, {1, QColor(0x0C0F2C)}}));
    paintGlow(painter, {70, 30}, {260, 30}, faded(kIon, 0.2));
    painter.strokePath(shape, QPen(across(kAlertBox, {{0, kIon}, {0.6, kViolet}, {1, kIon}}), 2));
    painter.fillPath(slab(tab, 0), downwards(tab, {{0, QColor(0xA5F6FF)}, {1, QColor(0x179FD6)}}));
}

void paintGoal(QPainter& painter) {
    const QPainterPath shape = slab(kGoalBox);
    const QRectF tab(kGoalBox.topLeft(), QSizeF(92, kGoalBox.height()));
    paintHalo(painter, shape, kSodium, 2 * kGoalMargin, 0.12);
    painter.fillPath(shape, downwards(kGoalBox, {{0, QColor(0x2A2260)}, {1, QColor(0x0D0B28)}}));
    painter.save();
    // The clip holds the glow and the hatching inside the plate. It is lifted before the outline
    // is drawn, as half of that line's width lies outside the shape.
    painter.setClipPath(shape);
    paintGlow(painter, tab.center(), {340, 90}, faded(kSodium, 0.3));
    paintHatch(painter, kGoalBox.adjusted(kGoalBox.width() - 110, 0, 8, 0), 12);
    painter.restore();
    painter.fillPath(slab(tab), downwards(tab, {{0, QColor(0xFFE07A)}, {0.5, kSodium}, {1, QColor(0xFF8A1E)}}));
    painter.strokePath(shape, QPen(downwards(kGoalBox, {{0, QColor(0xFFF8D8)}, {1, QColor(0xFF9A2A)}}), 2));
}

}  // namespace

Banner::Banner(std::string name, BannerKind kind) : Node(std::move(name)) {
    // The builder has to run first, because it sets the `hiddenY_` that the next line uses.
    kind == BannerKind::Alert ? buildAlert() : buildGoal();
    setY(hiddenY_);
}

void Banner::announce(const QString& text) {
    text_->setText(text);
    setY(hiddenY_).tween({.y = shownY_, .time = kSlideTime});
    timer_ = stage()->clock().after(kStayTime, [this] { tween({.y = hiddenY_, .time = kSlideTime}); });
}

void Banner::buildAlert() {
    // The picture has 16 more at the top and the right for the shadow, but none at the bottom,
    // which rests on the stage's edge. The bounds are set to the plate without the shadow.
    setPicture(shared(Look("alert"), kAlertBox.adjusted(0, -kAlertShadow, kAlertShadow, 0), paintAlert))
        .setBounds(kAlertBox);
    add<Icon>("", IconSpec{.icon = "message", .centre = {29, 31}, .size = 36, .colour = kNight});
    text_ = &add<stage::Text>("alert", kAlertBox.adjusted(78, 5, -20, -3), bodyStyle(20).wrapped());
    // The plate's top waits 60 below the stage, so the shadow's top is still 44 out of sight.
    hiddenY_ = stage::kHeight + kAlertBox.height();
    shownY_ = stage::kHeight - kAlertBox.height();
}

void Banner::buildGoal() {
    setPicture(shared(Look("goal"), kGoalBox.adjusted(-16, -kGoalMargin, 16, kGoalMargin), paintGoal));
    setBounds(kGoalBox).setX(stage::kWidth / 2);
    const QPointF centre(kGoalBox.left() + 46, kGoalBox.center().y());
    add<Icon>("", IconSpec{.icon = "trophy", .centre = centre, .size = 56, .colour = inkOn(Tone::Chosen)});
    add<stage::Text>("", kGoalBox.adjusted(114, 8, -20, -40), headingStyle(27, kSodium), "Goal complete");
    text_ = &add<stage::Text>("goalName", kGoalBox.adjusted(110, 36, -20, -6), bodyStyle(21));
    // The plate spans -76 to 0 above its origin and its glow reaches 5 further. At y = -5 the glow
    // ends just at the stage's edge; at y = 81 the plate stands from 5 to 81.
    hiddenY_ = -kGoalMargin;
    shownY_ = kGoalBox.height() + kGoalMargin;
}

}  // namespace ui
