/*
 * Builds controls that carry their marked look as a child, hidden at first, so that marking one
 * only toggles visibility. A palette swatch takes its palette from the frame and its colour from
 * its fixed entry, and paints the plain and the marked look alike.
 */
#include "driver/editor/marked_controls.h"

#include "career/records/character_record.h"

namespace driver {
namespace {

constexpr auto kMarker = "editor_selected";
constexpr std::array kFramePalettes{career::Palette::Skin, career::Palette::Eyes, career::Palette::Hair};

}  // namespace

MarkedButton::MarkedButton(std::string name, ui::ButtonSpec spec) : Button(std::move(name), spec) {
    // The marker takes the button's own bounds, so it covers the face it is laid over.
    spec.box = bounds();
    marker_ = &face().add<ui::Button>(kMarker, spec).setChosen(true).setTouchable(stage::Touchable::No).hide();
}

PaletteSwatch::PaletteSwatch(std::size_t entry, const QRectF& box)
    : Node("editor_colour" + std::to_string(entry + 1)),
      entry_(entry),
      plain_(add<ui::Swatch>("", ui::SwatchSpec{.box = box})),
      marker_(add<ui::Swatch>(kMarker, ui::SwatchSpec{.box = box})) {
    marker_.gotoFrame(2).hide();
    setHitArea(box);
    setFrameCount(kFramePalettes.size());
    PaletteSwatch::showFrame(frame());
}

void PaletteSwatch::showFrame(int frame) {
    // Frames count from 1 and the table from 0, so frame 3 reads index 2, the hair palette. A
    // frame outside 1 to 3 makes at() throw.
    const career::Palette palette = kFramePalettes.at(static_cast<std::size_t>(frame - 1));
    const QColor colour = career::kCharacterPalette[palette][entry_].fill.toColor();
    plain_.setPaint(colour);
    marker_.setPaint(colour);
}

}  // namespace driver
