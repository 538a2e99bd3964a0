/*
 * Moves the display tree through time and turns it into an image. advance brings tweens and timers
 * forward together, and settle then runs deferred actions and frees removed nodes. paint flattens
 * the underlay and the tree into one draw list, from which the renderer repaints what differs. The
 * dirty flag lets a still stage skip that work.
 */
#include "stage/stage.h"

#include "stage/animator.h"
#include "stage/render/compositor.h"
#include "stage/render/flattener.h"
#include "stage/render/renderer.h"
#include "stage/text.h"

namespace stage {

QTransform letterbox(QSizeF size, QSize viewport) {
    // The smaller ratio makes both sides fit. For 960 by 640 in 1920 by 1400 the scale is 2, with
    // bars of 0 and 60 pixels; rounding keeps the origin on a whole pixel.
    const double scale = std::min(viewport.width() / size.width(), viewport.height() / size.height());
    const QSizeF bars = (QSizeF(viewport) - size * scale) / 2;
    return QTransform::fromTranslate(std::round(bars.width()), std::round(bars.height())).scale(scale, scale);
}

Stage::Stage()
    : Node("stage"),
      animator_(std::make_unique<Animator>(clock_)),
      renderer_(std::make_unique<Renderer>()),
      underlay_(std::make_unique<Node>("underlay")) {
    loadFonts();
    setBounds(kArea);
    enterStage(this);
    underlay_->enterStage(this);
    clock_.served.listen([this] { settle(); });
}

Stage::~Stage() {
    // The pieces go while the clock and the input that they may use are still here.
    deferred_.clear();
    clear();
    underlay_->clear();
    settle();
}

void Stage::advance(base::Millis span) {
    const base::Millis end = clock_.now() + span;
    // Tweens are brought along step by step, so that a timer finds things where they are at its moment.
    for (auto due = clock_.nextDue(); due && *due < end; due = clock_.nextDue()) {
        animator_->update(*due);
        clock_.advanceTo(*due);
    }
    animator_->update(end);
    clock_.advanceTo(end);
    settle();
}

bool Stage::animating() const {
    return animator_->busy();
}

void Stage::defer(std::function<void()> action) {
    deferred_.push_back(std::move(action));
}

void Stage::settle() {
    // An action may call settle itself. That inner call returns at once, and the outer loop takes
    // up whatever was added.
    if (std::exchange(settling_, true)) return;
    while (!deferred_.empty() || !removed_.empty()) {
        // The list is swapped out before it is walked, so actions can defer more without upsetting
        // the iteration; those run in the next round.
        for (const auto& action : std::exchange(deferred_, {})) action();
        // Nodes die only after the actions of this round, which may still refer to them. Their
        // destructors find removed_ already empty and may add to it.
        std::exchange(removed_, {});
    }
    input_.dropStaleFocus();
    settling_ = false;
}

void Stage::setViewport(QSize pixels) {
    // At least one pixel each way keeps the letterbox scale above zero.
    pixels = pixels.expandedTo({1, 1});
    if (std::exchange(viewport_, pixels) == pixels) return;
    dirty_ = true;
    resized();
    settle();
}

void Stage::setScaleMode(ScaleMode mode) {
    if (std::exchange(scaleMode_, mode) == mode) return;
    dirty_ = true;
    resized();
}

QSizeF Stage::size() const {
    return scaleMode_ == ScaleMode::Unscaled ? QSizeF(viewport_) : kArea.size();
}

QTransform Stage::viewTransform() const {
    return scaleMode_ == ScaleMode::Unscaled ? QTransform() : letterbox(kArea.size(), viewport_);
}

void Stage::setQuality(Quality quality) {
    change(quality_, quality);
}

void Stage::setUnderlayPainted(bool painted) {
    change(underlayPainted_, painted);
}

QRegion Stage::paint() {
    if (!std::exchange(dirty_, false)) return {};

    const QTransform view = viewTransform();
    const QRect display(QPoint(), viewport_);
    Flattener flattener(quality_);
    DrawList list;
    if (underlayPainted_) flattener.addContent(*underlay_, {}, display, list);
    // The tree is listed after the underlay and limited to the stage's own area, so nothing spills
    // into the letterbox bars.
    flattener.addContent(*this, view, view.mapRect(QRectF(QPointF(), size())).toRect() & display, list);

    const QRegion changed = renderer_->show(list, viewport_, underlayPainted_ ? Qt::black : Qt::transparent);
    if (!changed.isEmpty()) ++repaints_;
    return changed;
}

const QImage& Stage::image() const {
    return renderer_->image();
}

QImage Stage::capture(double scale, const QColor& background) const {
    const QRect area(QPoint(), (size() * scale).toSize());
    // A separate list that bypasses the renderer leaves the shown image and the dirty flag as they
    // are. The underlay is not included.
    DrawList list;
    Flattener(quality_).addContent(*this, QTransform::fromScale(scale, scale), area, list);
    return paintOnce(list, area.size(), background);
}

}  // namespace stage
