/*
 * Shows a value from 0 to 1 as a leaning bar, either continuous or in segments. The node's own
 * picture is the unlit background, painted once, and a child carries the lit part. setValue()
 * clamps the value and replaces the child's picture if the value has changed.
 */
#include "ui/meter.h"

#include "ui/paint.h"

namespace ui {

namespace {

constexpr double kInset = 2;
constexpr double kSegmentGap = 3;
constexpr double kGlowReach = 16;

stage::PicturePtr segments(const QRectF& box, int count, int lit, const QColor& colour) {
    return shared(Look("segments", count, lit, colour), grown(box, box.height() * kLean), [=](QPainter& painter) {
        // One gap is added before dividing, so that the last segment ends on the box's edge: 10
        // segments in 117 have a pitch of 12 and a width of 9, and the last runs from 108 to 117.
        const double pitch = (box.width() + kSegmentGap) / count;
        const auto shine = downwards(box, {{0, mix(colour, kWhite, 0.4)}, {0.5, colour}, {1, mix(colour, kInk, 0.15)}});
        for (int segment = 0; segment < lit; ++segment) {
            painter.fillPath(slab({segment * pitch, 0, pitch - kSegmentGap, box.height()}, 1), shine);
        }
    });
}

stage::PicturePtr bar(const QRectF& box, const QColor& colour) {
    // Not shared: a bar that creeps along would crowd every other picture out of the cache.
    return stage::drawn(grown(box, kGlowReach), [=](QPainter& painter) {
        painter.fillPath(slab(box, 1), across(box, {{0, mix(colour, kSteel, 0.55)}, {1, colour}}));
        paintGlow(painter, {box.right(), box.center().y()}, {kGlowReach, box.height() / 2 + 7}, faded(kWhite, 0.6));
    });
}

}  // namespace

// bar_ is named from spec_, not from the moved parameter, so spec_ must stay declared before bar_.
Meter::Meter(std::string name, MeterSpec spec) : Node(std::move(name)), spec_(std::move(spec)), bar_(add(spec_.bar)) {
    const QRectF box({}, spec_.box.size());
    moveTo(spec_.box.topLeft()).setBounds(box);
    setPicture(spec_.segments > 0 ? segments(box, spec_.segments, spec_.segments, kSteel) : wellPicture(box));
    // Leaves -1 behind, which no clamped value equals, so that setValue() does not return early
    // and the first picture is made.
    setValue(std::exchange(spec_.value, -1));
}

void Meter::setValue(double value) {
    // Written so that NaN, which fails the comparison, becomes 0 as well.
    value = value > 0 ? std::min(value, 1.0) : 0;
    if (std::exchange(spec_.value, value) == value) return;
    if (spec_.segments > 0) {
        // The small addition makes up for rounding: 0.29 * 100 comes to just under 29 and would
        // light 28 segments.
        const int lit = static_cast<int>(value * spec_.segments + 1e-9);
        bar_.setPicture(segments(bounds(), spec_.segments, lit, spec_.colour));
        return;
    }
    QRectF lit = grown(bounds(), -kInset);
    lit.setWidth(lit.width() * value);
    bar_.setPicture(value > 0 ? bar(lit, spec_.colour) : nullptr);
}

}  // namespace ui
