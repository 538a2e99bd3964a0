/*
 * Turns a Part into up to three pictures: its areas in flat paint, the darker edges of those
 * areas, and a finish with reflections and unpainted layers. The paint functions share one
 * constant copy of the part, because they may run later and on any thread. Reflections need a
 * Relief, which a Surface sculpts once and keeps in a small cache behind a mutex. A part with
 * sculpting of its own works on a copy of the region it needs, so the shared relief stays as it
 * was.
 */
#include "cars/body/part.h"

#include <mutex>

#include "cars/paint/recent.h"
#include "cars/paint/studio.h"

namespace cars {
namespace {

using enum Layer::Finish;

/// A page of nine cars is painted at once.
constexpr std::size_t kReliefsKept = 10;
constexpr double kOutlineWidth = 1.1;
constexpr int kOutlineShade = 50;
/// Room around a part for the softening of its relief.
constexpr int kReliefMargin = 5;

// An entry enters the cache empty and is filled later under its own flag. The cache's mutex is
// therefore held only for the lookup, and threads that want the same relief wait for the first one
// to sculpt it.
struct Sculpted {
    std::once_flag once;
    std::optional<Relief> relief;
};

struct Reliefs {
    std::mutex mutex;
    Recent<std::uint64_t, Sculpted> recent{kReliefsKept};
};

Reliefs& reliefs() {
    static Reliefs kept;
    return kept;
}

// The caller shares ownership, so an entry that drops out of the cache lives on while it is in
// use.
std::shared_ptr<Sculpted> sculpted(std::uint64_t id) {
    const std::scoped_lock lock(reliefs().mutex);
    return reliefs().recent.get(id, [] { return std::make_shared<Sculpted>(); });
}

bool reflects(const Layer& layer) {
    return layer.finish == Bodywork || layer.finish == Moulded;
}

template <typename Wanted>
QRectF boundsOf(const Part& part, Wanted wanted) {
    // Stays null if no layer is wanted, which in the end gives a null picture. std::invoke lets
    // the test be a plain function or a member function of Layer.
    QRectF bounds;
    for (const Layer& layer : part.layers()) {
        if (std::invoke(wanted, layer)) bounds |= layer.base.bounds();
    }
    return bounds;
}

QRectF withOutline(const QRectF& bounds) {
    // Empty bounds must stay empty: widening them would make a rectangle 2 by 2, and pictureOver
    // would no longer see that there is nothing to draw.
    return bounds.isEmpty() ? bounds : bounds.adjusted(-1, -1, 1, 1);
}

void erase(QPainter& painter, const Path& path, double width = 0) {
    // This mode takes away whatever the opaque path covers, so the colour does not matter. The
    // normal mode is put back because the callers go on drawing with the same painter.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    Mark{path, Qt::black, width}.draw(painter);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

/// The painted layers in one flat colour: their areas, or with a `width` their edges.
void paintFlat(QPainter& painter, const Part& part, const QColor& colour, double width) {
    for (const Layer& layer : part.layers()) {
        // For edges, a painted layer first clears what lies under it, so that where panels overlap
        // only the upper one's edge is seen. For areas this is needless, as they all have the same
        // colour.
        if (hidesPaint(layer) || (layer.takesPaint() && width > 0)) erase(painter, layer.base.path);
        if (!layer.takesPaint()) continue;
        Mark{layer.base.path, colour, width}.draw(painter);
        for (const Path& cutout : layer.cutouts) erase(painter, cutout);
    }
}

// The mask holds the layer's shape without its cutouts. Reflections and marks are gathered in a
// second picture, which is trimmed to the mask and only then laid on the painter.
void paintShading(QPainter& painter, const Layer& layer, const Relief* relief) {
    const QRectF bounds = withOutline(layer.base.bounds());
    Scratch mask(painter, bounds);
    if (mask.isEmpty()) return;
    Mark{layer.base.path, Qt::black}.draw(mask.painter());
    if (layer.takesPaint()) {
        // The paint lies beneath this picture, so whatever was drawn here so far must make way for it.
        erase(painter, layer.base.path);
        // The outline picture's stroke reaches half its width, 0.55, beyond the shape, so the mask
        // grows by the same stroke and the reflections cover the edge as well.
        Mark{layer.base.path, Qt::black, kOutlineWidth}.draw(mask.painter());
    } else {
        layer.base.draw(painter);
    }
    for (const Path& cutout : layer.cutouts) erase(mask.painter(), cutout);

    Scratch shading(painter, bounds);
    // A reflecting layer with an area always has a relief here, since reliefOf returns null only
    // when the bounds of the reflecting layers are empty.
    if (reflects(layer)) reflectStudio(*relief, mask, shading);
    for (const Mark& mark : layer.marks) mark.draw(shading.painter());
    if (layer.takesPaint() && layer.base.brush != Qt::NoBrush) {
        // A brush on a painted layer lies between the paint and its reflections.
        shading.painter().setCompositionMode(QPainter::CompositionMode_DestinationOver);
        layer.base.draw(shading.painter());
    }
    shading.keepWithin(mask);
    shading.drawOnto(painter);
}

/// The metal beneath a part's reflections; null if it has none. Most parts leave the surface as it is, and share it.
std::shared_ptr<const Relief> reliefOf(const Part& part, const Surface& surface) {
    const QRectF region = boundsOf(part, reflects);
    if (region.isEmpty()) return nullptr;
    std::shared_ptr<const Relief> whole = surface.relief();
    if (part.sculpting.empty()) return whole;
    // Only the part's region and a margin are copied, because a relief is large and the shared one
    // must not change.
    auto own = std::make_shared<Relief>(*whole, region.toAlignedRect() + (QMargins() + kReliefMargin));
    for (const Sculpting& sculpt : part.sculpting) sculpt(*own);
    own->softenChangesTo(*whole);
    return own;
}

void paintFinish(QPainter& painter, const Part& part, const Surface& surface) {
    const std::shared_ptr<const Relief> relief = reliefOf(part, surface);
    for (const Layer& layer : part.layers()) {
        if (layer.takesPaint() || reflects(layer)) {
            paintShading(painter, layer, relief.get());
        } else {
            layer.draw(painter);
        }
    }
}

stage::PicturePtr pictureOver(const QRectF& bounds, std::function<void(QPainter&)> paint) {
    return bounds.isEmpty() ? nullptr : stage::drawn(bounds, std::move(paint), stage::Threading::Any);
}

}  // namespace

Surface::Surface(const QRect& bounds, std::vector<Sculpting> work) : bounds_(bounds), work_(std::move(work)) {
    // The number is the key to the cached relief. A copied surface keeps it, and as its bounds and
    // work are the same, the cached relief fits the copy too.
    static std::uint64_t made = 0;
    id_ = ++made;
}

std::shared_ptr<const Relief> Surface::relief() const {
    const std::shared_ptr<Sculpted> whole = sculpted(id_);
    // Softening comes once, after the last sculpting. If a step throws, the flag stays unset, and
    // the next caller starts again with a new relief.
    std::call_once(whole->once, [&] {
        whole->relief.emplace(bounds_);
        for (const Sculpting& sculpt : work_) sculpt(*whole->relief);
        whole->relief->soften();
    });
    // The result points at the relief but owns the whole entry, so the entry lasts as long as the
    // caller holds on to it.
    return {whole, &*whole->relief};
}

void Surface::forgetReliefs() {
    const std::scoped_lock lock(reliefs().mutex);
    // Only the cache lets go. Reliefs that are being drawn from stay alive through their own
    // pointers.
    reliefs().recent.clear();
}

void Part::emboss(const Line& outline, double reach, double strength) {
    // The arguments are copied, since the work runs only when the relief is made. Steps run in the
    // order in which they were added.
    sculpting.emplace_back([=](Relief& relief) { relief.emboss(outline, reach, strength); });
}

void Part::castShadow(const Line& line, double reach, double depth) {
    sculpting.emplace_back([=](Relief& relief) { relief.castShadow(line, reach, depth); });
}

bool hidesPaint(const Layer& layer) {
    // Only a filled area with an opaque brush counts. A stroke or a translucent tint lets the
    // paint show through.
    return (layer.finish == Plain || layer.finish == Moulded) && layer.base.width == 0 && layer.base.brush.isOpaque();
}

PartPictures picturesOf(Part drawn, const std::shared_ptr<const Surface>& surface, const QColor& paint) {
    const auto part = std::make_shared<const Part>(std::move(drawn));
    const QRectF painted = boundsOf(*part, &Layer::takesPaint);
    // Keeps a dark paint from going below zero: 200 becomes 150, and 30 becomes 0.
    const auto shaded = [](int channel) { return std::max(channel - kOutlineShade, 0); };
    const QColor edge(shaded(paint.red()), shaded(paint.green()), shaded(paint.blue()));
    return {
        pictureOver(painted, [=](QPainter& painter) { paintFlat(painter, *part, paint, 0); }),
        pictureOver(withOutline(painted), [=](QPainter& painter) { paintFlat(painter, *part, edge, kOutlineWidth); }),
        pictureOver(withOutline(part->bounds()), [=](QPainter& painter) { paintFinish(painter, *part, *surface); }),
    };
}

}  // namespace cars
