/*
 * Provides the framed surface that controls sit on and the veil that darkens the stage behind one.
 * The frame is a shared picture that depends on size, title bar and accent, while the title is a
 * Heading added as a child. Whether that child exists decides how much room content() leaves at
 * the top. Panel and Veil both set a hit area and are Solid to touches.
 */
#include "ui/panel.h"

#include "stage/stage.h"
#include "ui/heading.h"
#include "ui/paint.h"

namespace ui {

namespace {

constexpr double kCut = 16;
constexpr double kShadowWidth = 30;

void paintTitleBar(QPainter& painter, double width) {
    constexpr double kBottom = Panel::kTitleHeight;
    // Stays 1 inside the frame and follows its cut corner from (16, 1) to (1, 16), so it must use
    // the same cut as the panel.
    painter.fillPath(polyline({{kCut, 1}, {width - 1, 1}, {width - 1, kBottom}, {1, kBottom}, {1, kCut}}),
                     faded(kInk, 0.45));
    paintHatch(painter, {width - 92, 1, 90, kBottom - 1}, 9, 0.09);
}

}  // namespace

stage::PicturePtr panelPicture(QSizeF size, bool titled, const QColor& accent) {
    const QRectF box({}, size);
    return shared(Look("panel", titled, accent), grown(box, kShadowWidth / 2), [=](QPainter& painter) {
        const QPainterPath shape = chamfered(box, kCut);
        // Painted before the fill, which covers its inner half and leaves a shadow reaching 15
        // outwards, just the margin of the bounds.
        paintHalo(painter, shape, kInk, kShadowWidth, 0.13);
        painter.fillPath(shape, downwards(box, {{0, QColor(0x1E2456)}, {1, QColor(0x0B0E28)}}));
        if (titled) paintTitleBar(painter, box.width());
        painter.strokePath(shape, QPen(downwards(box, {{0, QColor(0x5D69B8)}, {1, QColor(0x272E6A)}}), 1.5));
        // The accent runs from 34 down the left edge, round the cut and along the top to 84, or to
        // the middle of a panel narrower than 168.
        paintNeon(painter, polyline({{0, 34}, {0, kCut}, {kCut, 0}, {std::min(84.0, box.width() / 2), 0}}), accent);
    });
}

Panel::Panel(std::string name, const PanelSpec& spec) : Node(std::move(name)) {
    const QRectF box({}, spec.box.size());
    const bool titled = !spec.title.isEmpty();
    setPicture(panelPicture(box.size(), titled, spec.accent)).moveTo(spec.box.topLeft());
    setBounds(box).setHitArea(box).setTouchable(stage::Touchable::Solid);
    if (titled) {
        const QRectF bar(kPadding + 2, 1, box.width() - 2 * kPadding, kTitleHeight);
        title_ = &add<Heading>("", HeadingSpec{.box = bar, .text = spec.title, .size = 28, .accent = spec.accent});
    }
}

QRectF Panel::content() const {
    // With a title, a 480 x 260 panel leaves 440 x 184 from (20, 56); without one, the top margin
    // is 20 like the others.
    return bounds().adjusted(kPadding, title_ ? kTitleHeight + 14 : kPadding, -kPadding, -kPadding);
}

void Panel::setTitle(const QString& title) {
    // A panel made without a title has no heading, and the call does nothing.
    if (title_) title_->setText(title);
}

Veil::Veil(std::string name, double darkness) : Node(std::move(name)) {
    setPicture(shared(Look("veil", darkness), stage::kArea, [darkness](QPainter& painter) {
        // Painting 1 beyond the stage keeps the fill's own edge out of the picture.
        painter.fillRect(grown(stage::kArea, 1), faded(kInk, darkness));
    }));
    setHitArea(stage::kArea).setTouchable(stage::Touchable::Solid);
}

}  // namespace ui
