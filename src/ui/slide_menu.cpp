/*
 * Builds a drawer with a leaning edge, fills it with an optional title and a column of buttons,
 * and slides it on and off the stage. The node's y alone decides whether the menu is seen: it
 * rests at `kRestY` and waits at `waitingY`. The constructor sets the bounds before it calls
 * `putAway`, because the waiting place depends on the height.
 */
#include "ui/slide_menu.h"

#include "stage/stage.h"
#include "ui/heading.h"
#include "ui/paint.h"

namespace ui {

namespace {

// In the menu's coordinates, whose y = 0 is the middle of the stage.
constexpr double kRestY = stage::kHeight / 2;
constexpr double kTop = 49 - kRestY;
constexpr double kRowsTop = 66 - kRestY;
constexpr double kRowsBottom = 582 - kRestY;
/// A menu that rises overshoots, and must not come off the bottom edge.
constexpr double kBottom = kRestY + 70;

constexpr double kTitleHeight = 56;
constexpr double kRowGap = 12;
constexpr double kLargestPitch = 84;
constexpr double kRowInset = 20;

/// The x of the drawer's leaning edge at `y`.
double edgeAt(const SlideMenuSpec& spec, double y) {
    // The lean is measured from y = 0, so the drawer has exactly its given width there, at the
    // middle of the stage.
    return (spec.side == Qt::LeftEdge ? spec.width : stage::kWidth - spec.width) - y * kLean;
}

stage::PicturePtr drawer(const SlideMenuSpec& spec) {
    const bool left = spec.side == Qt::LeftEdge;
    const double wall = left ? 0 : stage::kWidth;
    const QLineF edge(edgeAt(spec, kTop), kTop, edgeAt(spec, kBottom), kBottom);
    // The edge's two ends and the wall are enough to span the whole shape, whichever way it leans.
    const QRectF box = QPolygonF({edge.p1(), edge.p2(), QPointF(wall, kTop)}).boundingRect();
    const QColor accent = spec.accent;
    return shared(Look("drawer", accent), box.adjusted(-24, 0, 24, 0), [=](QPainter& painter) {
        const QPainterPath shape = polyline({{wall, kTop}, edge.p1(), edge.p2(), {wall, kBottom}});
        QLinearGradient face(wall, 0, edge.center().x(), 0);
        face.setStops({{0, QColor(0x0A0C26)}, {1, QColor(0x191D50)}});
        painter.fillPath(shape.translated(left ? 14 : -14, 0), faded(kInk, 0.35));
        painter.fillPath(shape, face);
        painter.save();
        // The hatch and the glow are larger than the drawer and are cut to its shape. The clip is
        // lifted again before the neon line, which straddles the edge.
        painter.setClipPath(shape);
        paintHatch(painter, {box.left() - 40, kRowsBottom, box.width() + 80, kBottom - kRowsBottom}, 16, 0.05);
        paintGlow(painter, edge.pointAt(0.85), {220, 260}, faded(accent, 0.16));
        painter.restore();
        paintNeon(painter, polyline({edge.p1(), edge.p2()}), accent, 2.5);
    });
}

QRectF rowBox(const SlideMenuSpec& spec, double top, double height) {
    // The edge is taken at the row's middle, so that rows follow the lean while each keeps one
    // width. The other end runs 10 past the side of the stage.
    const double edge = edgeAt(spec, top + height / 2);
    if (spec.side == Qt::LeftEdge) return {QPointF(-kRowInset / 2, top), QPointF(edge - kRowInset, top + height)};
    return {QPointF(edge + kRowInset, top), QPointF(stage::kWidth + kRowInset / 2, top + height)};
}

}  // namespace

SlideMenu::SlideMenu(std::string name, const SlideMenuSpec& spec) : Choice(std::move(name)), waits_(spec.waits) {
    const auto backing = drawer(spec);
    setPicture(backing).setTouchable(stage::Touchable::Solid);
    setBounds({backing->bounds().left(), -kRestY, backing->bounds().width(), stage::kHeight});

    double top = kRowsTop;
    if (!spec.title.isEmpty()) {
        const QRectF box = rowBox(spec, top, kTitleHeight - kRowGap).adjusted(kRowInset + 8, 0, -kRowInset, 0);
        add<Heading>("", HeadingSpec{.box = box, .text = spec.title, .size = 40, .accent = spec.accent});
        top += kTitleHeight;
    }
    // Rows share the height that is left, up to 84 each. Six rows without a title would get 516 /
    // 6 = 86 and are held to 84; with a title they get 460 / 6, rounded down to 76, of which 12 is
    // the gap. An empty list divides by 0.0, which yields infinity and so 84, and the loop does
    // not run.
    const double pitch =
        std::min(kLargestPitch, std::floor((kRowsBottom - top) / static_cast<double>(spec.entries.size())));
    for (const Entry& entry : spec.entries) {
        addOption<Button>(entry.name, entry.button(rowBox(spec, top, pitch - kRowGap), Layout::Menu));
        top += pitch;
    }
    putAway();
}

void SlideMenu::slideIn() {
    // `OutBack` runs past the target and comes back, which is why the drawer is drawn 70 beyond
    // the bottom of the stage.
    tween({.y = kRestY, .time = 1s, .ease = QEasingCurve::OutBack});
}

void SlideMenu::slideOut(std::function<void()> done) {
    tween({.y = waitingY(), .time = 1s, .ease = QEasingCurve::InBack, .done = std::move(done)});
}

void SlideMenu::putAway() {
    // A slide still under way would go on moving the menu after `setY`, so it is stopped first.
    stopTweens();
    setY(waitingY());
}

double SlideMenu::waitingY() const {
    return waits_ == Waits::Above ? -(stage::kHeight + height()) : stage::kHeight + height() / 2;
}

}  // namespace ui
