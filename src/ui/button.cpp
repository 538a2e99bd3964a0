/*
 * Turns a button's state into its look. The setters, a press or lift and a change of frame all
 * lead to `refresh`, which works out the tone, icon and text anew and hands over to one of four
 * layouts. The plate, icon and label hang on `face_`, so that they sink together under a press
 * while the button's own origin and touch area stay put.
 */
#include "ui/button.h"

#include "ui/paint.h"
#include "ui/tag.h"

namespace ui {

namespace {

constexpr double kSink = 3;
constexpr double kPadding = 12;
constexpr double kIconGap = 8;
constexpr double kLargestText = 40;

double menuCellWidth(const QRectF& plate) {
    return plate.height() * 1.36;
}

stage::PicturePtr menuPlate(const QRectF& plate, Tone tone) {
    return shared(Look("menu plate", tone), plateBounds(plate, tone), [=](QPainter& painter) {
        paintPlate(painter, plate, tone);
        QRectF cell = grown(plate, -1);
        cell.setWidth(menuCellWidth(plate));
        const QPainterPath shade = slab(cell, 5).united(slab(cell.adjusted(kPadding, 0, 0, 0), 0));
        painter.fillPath(shade, faded(kInk, tone == Tone::Normal ? 0.35 : 0.14));
    });
}

}  // namespace

// Everything inside is laid out around the centre: a box at (100, 50) of 200 x 60 puts the origin
// at (200, 80) and makes the plate run from (-100, -30) to (100, 30). `spec_` must be initialised
// before `plate_`, which reads it.
Button::Button(std::string name, ButtonSpec spec)
    : Node(std::move(name)),
      spec_(std::move(spec)),
      plate_(centred(spec_.box.size())),
      face_(add()),
      icon_(face_.add<Icon>("", IconSpec{})),
      label_(face_.add<stage::Text>("label", plate_, headingStyle())) {
    moveTo(spec_.box.center()).setBounds(plate_).setHitArea(touchArea(plate_));
    setFrameCount(2);
    on(stage::Touch::Press, [this] { setPressed(true); });
    on(stage::Touch::Lift, [this] { setPressed(false); });
    refresh();
}

Button& Button::setText(const QString& text) {
    // `std::exchange` stores the new text and returns the old one, so setting the same text again
    // costs no redraw.
    if (std::exchange(spec_.text, text) != text) refresh();
    return *this;
}

Button& Button::setIcon(const IconName& icon) {
    spec_.icon = icon;
    refresh();
    return *this;
}

Button& Button::setTone(Tone tone) {
    if (std::exchange(spec_.tone, tone) != tone) refresh();
    return *this;
}

Button& Button::setChosen(bool chosen) {
    // The redraw comes through `showFrame`.
    gotoFrame(chosen ? 2 : 1);
    return *this;
}

Button& Button::setLocked(bool locked) {
    if (std::exchange(locked_, locked) != locked) refresh();
    return *this;
}

// Also called when the stage changes, so that a button removed in mid-press does not stay sunk.
void Button::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) refresh();
}

// Chosen goes before locked, and locked before pressed. A chosen or locked button thus keeps its
// tone under a press and shows it only by sinking. A two-way switch skips the chosen tone, since
// its second text or icon tells the state.
Tone Button::shownTone() const {
    if (chosen() && !twoWay()) return Tone::Chosen;
    if (locked_) return Tone::Locked;
    return pressed_ ? Tone::Pressed : spec_.tone;
}

IconName Button::shownIcon() const {
    // A row with text shows its lock in place of the icon. Tiles and menu rows keep their icon and
    // get a badge in `refresh`; a row without text shows only the locked tone.
    if (locked_ && spec_.layout == Layout::Row && !spec_.text.isEmpty()) return "lock";
    return chosen() && spec_.secondIcon ? spec_.secondIcon : spec_.icon;
}

void Button::refresh() {
    const Tone tone = shownTone();
    const IconName icon = shownIcon();
    const QColor ink = inkOn(tone);
    const bool menu = spec_.layout == Layout::Menu;

    face_.setPicture(menu && icon ? menuPlate(plate_, tone) : platePicture(plate_, tone)).setY(pressed_ ? kSink : 0);
    icon_.setIcon(icon);
    icon_.setInk(menu && tone == Tone::Normal ? kIon : ink);
    // Must come before the layouts: the text decides whether the icon stands alone, and
    // `layOutRow` measures it.
    label_.setText(chosen() && !spec_.secondText.isEmpty() ? spec_.secondText : spec_.text);

    if (menu) {
        layOutMenu(ink, static_cast<bool>(icon));
    } else if (label_.text().isEmpty()) {
        layOutIcon();
    } else if (spec_.layout == Layout::Tile) {
        layOutTile(ink);
    } else {
        layOutRow(ink, static_cast<bool>(icon));
    }

    const bool marked = locked_ && spec_.layout != Layout::Row;
    // The badge is made at the first need, then kept and only shown or hidden.
    if (marked && !lockMark_) lockMark_ = &addBadge(face_, plate_.topRight() + QPointF(0, 5), "lock");
    if (lockMark_) lockMark_->setVisible(marked);
}

void Button::layOutIcon() {
    icon_.setSize(std::min(plate_.width(), plate_.height()) * 0.7);
    icon_.moveTo(0, 0);
}

void Button::layOutRow(const QColor& ink, bool hasIcon) {
    // Goes by the tone in the spec rather than the shown one, so the text does not change size
    // when pressed or chosen.
    const double share = spec_.tone == Tone::Primary ? 0.66 : 0.57;
    const auto style = headingStyle(textSizeOr(std::min(plate_.height() * share, kLargestText)), ink).centred();
    const double iconSize = std::min(style.size * 1.15, plate_.height() * 0.68);
    const double iconRoom = hasIcon ? iconSize + kIconGap : 0;
    const double room = plate_.width() - 2 * std::min(kPadding, plate_.width() / 8) - iconRoom;
    const double width = hasIcon ? std::min(textWidth(label_.text(), style) + 2, room) : room;
    // The icon and text are centred as a pair. On a plate of 200 x 60 in the normal tone, the text
    // size is 34.2, the icon 39.3 and its room 47.3; with a text width of 80, the pair runs from
    // -63.7 to 63.7.
    const double left = -(iconRoom + width) / 2;

    icon_.setSize(iconSize);
    icon_.moveTo(left + iconSize / 2, 0);
    label_.setStyle(style);
    label_.setBox({left + iconRoom, plate_.top(), width, plate_.height()});
}

void Button::layOutTile(const QColor& ink) {
    // On a plate of 164 x 82 the text size is 20.5, the caption is 26.7 high and starts at y =
    // 11.9, and the icon gets 47.7.
    const double size = textSizeOr(std::clamp(plate_.height() * 0.25, 17.0, 28.0));
    const double captionHeight = size * 1.3;
    const double captionTop = plate_.bottom() - captionHeight - plate_.height() * 0.03;
    const QRectF above(plate_.topLeft() + QPointF(0, 3), QPointF(plate_.right(), captionTop + 2));

    icon_.setSize(std::min(above.height() * 0.92, plate_.width() * 0.72));
    // A shift of -y times `kLean` follows the plate's slant, so the icon above the centre and the
    // caption below it move opposite ways.
    icon_.moveTo(-above.center().y() * kLean, above.center().y());
    label_.setStyle(tileStyle(size, ink));
    const double shift = -(captionTop + captionHeight / 2) * kLean;
    label_.setBox({plate_.left() + 5 + shift, captionTop, plate_.width() - 10, captionHeight});
}

void Button::layOutMenu(const QColor& ink, bool hasIcon) {
    // For a plate 50 high with an icon, the cell is 68 wide, the icon's centre is 37 from the left
    // end and the text starts at 82.
    const double cell = hasIcon ? menuCellWidth(plate_) : kIconGap;
    icon_.setSize(plate_.height() * 0.72);
    icon_.moveTo(plate_.left() + cell / 2 + 3, 0);
    label_.setStyle(headingStyle(textSizeOr(std::min(plate_.height() * 0.52, kLargestText)), ink));
    label_.setBox(plate_.adjusted(cell + kPadding + 2, 0, -kPadding, 0));
}

ButtonSpec arrowButton(const QRectF& box, int step) {
    return {.box = box, .icon = step < 0 ? "left" : "right"};
}

// `step` also scales the distance, so it must be -1 or 1: around x = 480 the arrows stand at 42
// and 918.
ButtonSpec edgeArrow(QPointF middle, int step) {
    constexpr double kReach = 438;
    return arrowButton(centred({52, 84}).translated(middle + QPointF(kReach * step, 0)), step);
}

}  // namespace ui
