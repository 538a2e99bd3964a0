/*
 * Walks a node tree and writes it out as a draw list, bottom first. `addNode` places a node and
 * passes it to `addContent` or, if it must be blended as a whole, to `addLayer`, which gathers the
 * content into a list of its own. Pictures and layers alike end in `addBlit`, which drops what
 * does not show. The visible area only narrows on the way down. Nothing is rasterised here: a
 * raster records what it is to be made of, and its key is a hash of that.
 */
#include "stage/render/flattener.h"

namespace stage {
namespace {

// About a million pixels each way. Areas are cut to this before they become integers, which could
// not hold the result of an extreme transform.
constexpr QRect kEverywhere(-(1 << 20), -(1 << 20), 1 << 21, 1 << 21);
/// A picture that would be larger is rasterised at this size and stretched.
constexpr double kMaxRasterPixels = 12e6;
/// A layer that is larger is cut to what shows, though it is then composed anew whenever it moves.
constexpr double kMaxWholeLayerPixels = 4e6;
constexpr double kScaleSteps = 4096;
constexpr double kSmallestScale = 1 / kScaleSteps;

double pixelsOf(const QSizeF& size) {
    return size.width() * size.height();
}

/// Rounded, so that the noise of a rotation does not make a new raster.
QSizeF rounded(const QSizeF& scale) {
    // 0.70710678 times 4096 is 2896.3, so the scale becomes 2896 / 4096 = 0.70703125. The lower
    // bound keeps it above zero, since `remainder` must invert it.
    const auto round = [](double value) {
        return std::max(std::round(value * kScaleSteps) / kScaleSteps, kSmallestScale);
    };
    return {round(scale.width()), round(scale.height())};
}

// The lengths of the transformed unit axes, so turning and mirroring leave no trace: scale (2, 3)
// turned by 90 degrees is still (2, 3).
QSizeF scaleOf(const QTransform& transform) {
    return {std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22())};
}

QTransform scaling(const QSizeF& scale) {
    return QTransform::fromScale(scale.width(), scale.height());
}

// Moved, scaled or mirrored, but not turned or sheared.
bool upright(const QTransform& transform) {
    return transform.type() <= QTransform::TxScale;
}

/// Upright things sit on whole pixels: they stay sharp, are blended without filtering and move as one with their
/// parent.
QTransform snapped(const QTransform& transform) {
    if (!upright(transform)) return transform;
    // Halves always go up, 10.5 to 11 and -0.5 to 0, so things keep their distance when they cross
    // the origin. std::round would take -0.5 to -1.
    return {transform.m11(), 0, 0, transform.m22(), std::floor(transform.dx() + 0.5), std::floor(transform.dy() + 0.5)};
}

/// What is left of `transform` to apply to a raster made at `scale`.
QTransform remainder(const QTransform& transform, const QSizeF& scale) {
    // The raster was made at just this scale, so only mirroring and a whole-pixel move remain, and
    // it is not resampled.
    if (upright(transform) && rounded(scaleOf(transform)) == scale) {
        return snapped({std::copysign(1, transform.m11()), 0, 0, std::copysign(1, transform.m22()), transform.dx(),
                        transform.dy()});
    }
    // Undoes the raster's scale, then applies the full transform: a raster made at 1 and shown at
    // 2 is stretched by 2.
    return scaling(scale).inverted() * transform;
}

QRect pixelsUnder(const QRectF& area) {
    return (area & QRectF(kEverywhere)).toAlignedRect();
}

QRect boundsOf(const DrawList& list) {
    QRect all;
    for (const Blit& blit : list) all |= blit.bounds;
    return all;
}

bool drawable(const QTransform& transform) {
    const double area = transform.determinant();
    // An infinite or NaN term spoils the sum, so one test covers them all. The area must exceed
    // that of a square with side 1/4096, which also rules out transforms without an inverse.
    return std::isfinite(area + transform.dx() + transform.dy()) && std::abs(area) > kSmallestScale * kSmallestScale;
}

bool needsLayer(const Node& node) {
    // A single picture can carry alpha and blend mode on its own blit. In a group, overlapping
    // children would show through each other, so they are composed first.
    const bool group = node.childCount() > 0 || node.echoed();
    const bool blended = node.alpha() < 1 || node.blend() != QPainter::CompositionMode_SourceOver;
    return node.cached() || node.mask() || node.heldScale() || (group && blended);
}

// Call it last: what changes in the rectangle or the list afterwards is missing from the key.
void seal(Raster& layer) {
    Hasher hasher;
    hasher << layer.rect;
    for (const Blit& blit : layer.layer) hasher << blit.hash();
    layer.key = hasher.value();
}

/// The scale to rasterise a picture at; nothing for a bitmap whose own pixels will do.
std::optional<QSizeF> rasterScale(const Picture& picture, const QSizeF& shown) {
    const QSizeF size = picture.bounds().size();
    if (const QImage* pixels = picture.pixels()) {
        // Shrunk by halves, so that a bitmap being resized is not filtered anew at every step.
        const QSizeF own(pixels->width() / size.width(), pixels->height() / size.height());
        // Goes by the side that is shrunk less, so neither side ends up with too few pixels.
        const double shrink = std::max(shown.width() / own.width(), shown.height() / own.height());
        if (shrink > 0.5) return std::nullopt;
        // Rounded up to a power of two: a shrink of 0.3 uses 0.5, and 0.2 uses 0.25.
        return rounded(own * std::exp2(std::ceil(std::log2(shrink))));
    }
    // 4000 by 3000 units at scale 2 would be 48 million pixels, an excess of 4, so the scale is
    // halved to 1.
    const double excess = pixelsOf(size) * pixelsOf(shown) / kMaxRasterPixels;
    return rounded(excess > 1 ? shown / std::sqrt(excess) : shown);
}

}  // namespace

void Flattener::addContent(const Node& node, const QTransform& toTarget, const QRect& visible, DrawList& list) const {
    // `mapRect` gives the upright rectangle around the clip, so a turned node is clipped to that.
    const QRect inside =
        node.clip() ? visible & (toTarget.mapRect(*node.clip()) & QRectF(kEverywhere)).toRect() : visible;
    if (inside.isEmpty()) return;

    if (PicturePtr picture = node.picture()) addPicture(std::move(picture), toTarget, inside, list);
    // Only the source's content is drawn, in this node's place; its own transform, alpha and blend
    // mode do not count.
    if (const Node* source = node.echoed(); source && source->visible() && !source->holds(node)) {
        addContent(*source, toTarget, inside, list);
    }
    for (const auto& child : node.children()) addNode(*child, toTarget, inside, list);
}

void Flattener::addNode(const Node& node, const QTransform& parentToTarget, const QRect& visible,
                        DrawList& list) const {
    // Masks are drawn through `addMask` alone. The negated test also turns away an alpha of NaN.
    if (!node.visible() || node.isMask() || !(node.alpha() > 0)) return;
    const QTransform exact = node.transform() * parentToTarget;
    if (!drawable(exact)) return;

    const std::size_t first = list.size();
    if (needsLayer(node)) {
        addLayer(node, snapped(exact), visible, list);
    } else {
        addContent(node, snapped(exact), visible, list);
    }
    // Touches only the blits that this node has added. Its descendants have applied their own
    // colour and alpha by now, so effects build up from the inside out.
    for (Blit& blit : std::span(list).subspan(first)) {
        blit.colour = blit.colour.then(node.colour());
        blit.alpha *= std::min(node.alpha(), 1.0);
        if (node.blend() != QPainter::CompositionMode_SourceOver) blit.blend = node.blend();
    }
}

void Flattener::addPicture(PicturePtr picture, const QTransform& toTarget, const QRect& visible, DrawList& list) const {
    const QRectF area = picture->bounds();
    if (area.isEmpty() || !toTarget.mapRect(area).intersects(visible)) return;

    // Asked now, because `picture` may be moved into the raster below.
    const bool bitmap = picture->pixels() != nullptr;
    auto raster = std::make_shared<Raster>();
    Hasher hasher;
    hasher << picture->id();
    QTransform placed;
    if (const auto scale = rasterScale(*picture, scaleOf(toTarget))) {
        // The spare pixel all round keeps the edge soft when the raster is turned.
        raster->rect = pixelsUnder(scaling(*scale).mapRect(area)).adjusted(-1, -1, 1, 1);
        raster->scale = *scale;
        raster->antialiased = quality_ != Quality::Low;
        raster->picture = std::move(picture);
        hasher << scale->width() << scale->height() << std::uint64_t{raster->antialiased};
        placed = remainder(toTarget, *scale);
    } else {
        raster->image = *picture->pixels();
        raster->rect = raster->image.rect();
        // Maps image pixels onto the picture's bounds: 200 pixels over 100 units is 0.5. Shown at
        // scale 2, that comes to 1 and needs no filtering.
        const QTransform stretch =
            QTransform::fromTranslate(area.x(), area.y())
                .scale(area.width() / raster->rect.width(), area.height() / raster->rect.height());
        placed = remainder(stretch * toTarget, {1, 1});
    }
    raster->key = hasher.value();
    addBlit(std::move(raster), placed, visible, list, bitmap);
}

void Flattener::addLayer(const Node& node, const QTransform& toTarget, const QRect& visible, DrawList& list) const {
    QSizeF scale = scaleOf(toTarget);
    if (const auto& held = node.heldScale()) {
        // Puts the held scale in place of the node's own: with 2 from the parents, 3 of its own
        // and 1 held, 6 * 1 / 3 = 2. `drawable` has already ruled out a scale of zero.
        scale = {scale.width() * held->width() / std::abs(node.scaleX()),
                 scale.height() * held->height() / std::abs(node.scaleY())};
    }
    scale = rounded(scale);
    const QTransform placed = remainder(toTarget, scale);

    auto layer = std::make_shared<Raster>();
    // The content is placed by scale alone, so moving or turning the node leaves the layer's key
    // as it was.
    addContent(node, scaling(scale), kEverywhere, layer->layer);
    layer->rect = boundsOf(layer->layer);
    if (pixelsOf(layer->rect.size()) > kMaxWholeLayerPixels)
        layer->rect &= pixelsUnder(placed.inverted().mapRect(QRectF(visible)));
    // Before `seal`, so that the key covers the mask.
    if (node.mask() && !layer->rect.isEmpty()) addMask(node, scaling(scale), *layer);
    seal(*layer);
    addBlit(std::move(layer), placed, visible, list);
}

void Flattener::addMask(const Node& node, const QTransform& toLayer, Raster& layer) const {
    // From the mask's space to the stage and back down into the node's, as the two may have
    // different parents.
    const QTransform maskToNode = node.mask()->stageTransform() * node.stageTransform().inverted();
    auto mask = std::make_shared<Raster>();
    // A mask that cannot be drawn stays empty, which empties the layer's rectangle too, and
    // `addBlit` then drops the node.
    if (drawable(maskToNode)) addContent(*node.mask(), snapped(maskToNode * toLayer), kEverywhere, mask->layer);

    // The mask is kept whole, so that it is composed once while the content moves beneath it.
    mask->rect = boundsOf(mask->layer);
    layer.rect &= mask->rect;
    if (pixelsOf(mask->rect.size()) > kMaxWholeLayerPixels) mask->rect = layer.rect;
    seal(*mask);
    // Must be the last blit of the layer: DestinationIn multiplies all that lies beneath by the
    // mask's alpha.
    layer.layer.push_back(
        {.raster = std::move(mask), .bounds = layer.rect, .blend = QPainter::CompositionMode_DestinationIn});
}

void Flattener::addBlit(std::shared_ptr<Raster> raster, const QTransform& toTarget, const QRect& visible,
                        DrawList& list, bool bitmap) const {
    if (raster->rect.isEmpty()) return;
    const QRect bounds = pixelsUnder(toTarget.mapRect(QRectF(raster->rect))) & visible;
    if (bounds.isEmpty()) return;
    // Pixels that land one to one on the target's are never filtered, whatever the quality.
    const bool stretched = !upright(toTarget) || scaleOf(toTarget) != QSizeF(1, 1);
    const bool smooth =
        stretched && (bitmap || quality_ == Quality::High || (quality_ == Quality::Medium && !upright(toTarget)));
    list.push_back({.raster = std::move(raster), .transform = toTarget, .bounds = bounds, .smooth = smooth});
}

}  // namespace stage
