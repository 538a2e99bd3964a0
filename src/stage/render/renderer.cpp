#include "stage/render/renderer.h"

namespace stage {
namespace {

/// Beyond this, walking the list for each rectangle costs more than the pixels saved.
constexpr int kMaxDamageRects = 24;

}  // namespace

QRegion Renderer::show(const DrawList& list, QSize size, const QColor& background) {
    std::vector<Trace> traces;
    traces.reserve(list.size());
    for (const Blit& blit : list) traces.push_back({blit.hash(), blit.bounds});

    QRegion damage;
    if (image_.size() != size || background_ != background) {
        image_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        background_ = background;
        damage = image_.rect();
    } else {
        damage = difference(traces);
    }
    shown_ = std::move(traces);
    if (damage.isEmpty()) return damage;

    layers_ = realise(list, std::move(layers_));
    composite(list, image_, {}, damage, background_);
    return damage;
}

QRegion Renderer::difference(const std::vector<Trace>& traces) const {
    // Blits that stand in both lists in the same order paint the same pixels; every other one is damage.
    QRegion damage;
    const auto damaged = [&](const Trace& trace) {
        damage += trace.bounds;
        if (damage.rectCount() > kMaxDamageRects) damage = damage.boundingRect();
    };
    auto unmatched = shown_.begin();
    for (const Trace& trace : traces) {
        const auto match = std::ranges::find(unmatched, shown_.end(), trace.hash, &Trace::hash);
        if (match == shown_.end()) {
            damaged(trace);
            continue;
        }
        std::for_each(unmatched, match, damaged);
        unmatched = match + 1;
    }
    std::for_each(unmatched, shown_.end(), damaged);
    return damage;
}

}  // namespace stage
