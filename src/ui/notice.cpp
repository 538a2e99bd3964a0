/*
 * Runs a message panel through its life: it waits above the stage, bounces to the middle, stays a
 * while, bounces back and removes itself. The constructor starts the descent, while the timer for
 * the return starts in stageChanged(), because it needs the stage's clock.
 */
#include "ui/notice.h"

#include "stage/stage.h"
#include "ui/paint.h"

namespace ui {

namespace {

constexpr auto kBounceTime = 1250ms;
constexpr double kIconSize = 72;
/// Its shadow, too, must be out of sight.
constexpr double kClearance = 16;

}  // namespace

Notice::Notice(std::string name, const NoticeSpec& spec) : Node(std::move(name)), stay_(spec.stay) {
    body_ = &add<Panel>("", PanelSpec{.box = centred(spec.size), .title = spec.title, .accent = spec.accent});
    body_->setTouchable(stage::Touchable::Auto);
    QRectF room = body_->content();
    auto style = bodyStyle(22).wrapped();
    if (spec.icon) {
        const QPointF centre(room.left() + kIconSize / 2 + 6, room.center().y());
        body_->addPicture(glowPicture({kIconSize, kIconSize * 0.8}, faded(spec.accent, 0.35))).moveTo(centre);
        body_->add<Icon>("", IconSpec{.icon = spec.icon, .centre = centre, .size = kIconSize, .colour = spec.accent});
        room.setLeft(centre.x() + kIconSize / 2 + Panel::kPadding);
    } else {
        style = style.centred();
    }
    message_ = &body_->add<stage::Text>("message", room, style, spec.message);
    moveTo(stage::kWidth / 2, waitingY());
    bounceTo(stage::kHeight / 2);
}

void Notice::stageChanged(stage::Stage* stage) {
    // Leaving the stage cancels the pending return, and joining one starts the full stay again.
    // The stay includes the descent: 3 s leaves 1.75 s at rest.
    timer_.disconnect();
    if (!stage) return;
    timer_ = stage->clock().after(stay_, [this] {
        bounceTo(waitingY(), [this] {
            remove();
            gone();
        });
    });
}

void Notice::bounceTo(double y, std::function<void()> done) {
    tween({.y = y, .time = kBounceTime, .ease = QEasingCurve::OutBounce, .done = std::move(done)});
}

double Notice::waitingY() const {
    // OutBounce falls back a quarter of the way after first reaching its goal. For a notice of
    // height h and a stage of height H, the goal h - H puts that rebound at 0.75h - 0.625H, out of
    // sight up to h = H / 2. The second term keeps the lower edge at least 16 above the stage at
    // rest.
    return std::min(body_->height() - stage::kHeight, -body_->height() / 2 - kClearance);
}

}  // namespace ui
