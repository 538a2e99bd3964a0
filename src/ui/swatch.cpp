/*
 * Builds a colour tile from layers: a dark base with a halo when chosen, a slab in the tile's
 * colour, and a rim with gloss. `setPaint` recolours the slab alone, and a change of frame goes
 * through `refresh`, which swaps the base and rim and shows or hides the tick.
 */
#include "ui/swatch.h"

#include "ui/paint.h"
#include "ui/plate.h"
#include "ui/tag.h"

namespace ui {

namespace {

stage::PicturePtr base(const QRectF& box, bool chosen) {
    // The bounds of a tone with a halo are used in both states, so they stay the same when the
    // choice changes.
    return shared(Look("swatch base", chosen), plateBounds(box, Tone::Chosen), [=](QPainter& painter) {
        if (chosen) paintHalo(painter, slab(box), kSodium, 24, 0.09);
        painter.fillPath(slab(box.translated(-1, 4)), kInk);
    });
}

stage::PicturePtr paint(const QRectF& box) {
    // Painted white, with the colour laid on by `setPaint`, so the picture itself does not depend
    // on the colour.
    return shared(Look("swatch paint"), plateBounds(box, Tone::Normal),
                  [box](QPainter& painter) { painter.fillPath(slab(box), Qt::white); });
}

stage::PicturePtr rim(const QRectF& box, bool chosen) {
    return shared(Look("swatch rim", chosen), plateBounds(box, Tone::Normal), [=](QPainter& painter) {
        paintGloss(painter, box, 0.7);
        painter.strokePath(slab(box), chosen ? QPen(kSodium, 3) : QPen(mix(kSlate, kMist, 0.5), 1.5));
    });
}

}  // namespace

Swatch::Swatch(std::string name, const SwatchSpec& spec)
    : Node(std::move(name)),
      paint_(addPicture(paint(centred(spec.box.size())))),
      rim_(add()),
      tick_(addBadge(*this, {spec.box.width() / 2, 3 - spec.box.height() / 2}, "check", kSodium)) {
    const QRectF box = centred(spec.box.size());
    moveTo(spec.box.center()).setBounds(box).setHitArea(touchArea(box));
    setFrameCount(2);
    setPaint(spec.colour);
    // `refresh` draws from `bounds`, so it has to come after `setBounds`.
    refresh();
}

void Swatch::refresh() {
    const bool chosen = frame() == 2;
    setPicture(base(bounds(), chosen));
    rim_.setPicture(rim(bounds(), chosen));
    tick_.setVisible(chosen);
}

}  // namespace ui
