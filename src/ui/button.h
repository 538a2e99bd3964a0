#pragma once

#include "ui/icon.h"
#include "ui/plate.h"

namespace ui {

enum class Layout {
    Row,   ///< the icon, then the text, centred together
    Tile,  ///< the icon above a caption
    Menu,  ///< the icon in a dark cell at the left end, then the text: a row of a menu or a list
};

struct ButtonSpec {
    QRectF box;  ///< in the parent's coordinates
    QString text;
    IconName icon;
    Tone tone = Tone::Normal;
    Layout layout = Layout::Row;
    double textSize = 0;  ///< 0 suits the box
    /// With either of these, frame 2 shows it on the same plate instead of looking chosen: a two-way switch.
    QString secondText;
    IconName secondIcon;
};

/// A plate with a text, an icon or both. Its origin is its centre. Frame 1 is plain and frame 2 chosen; it looks
/// pressed by itself. Listen with `onPress`.
class Button : public stage::Node {
public:
    Button(std::string name, ButtonSpec spec);

    const QString& text() const { return spec_.text; }
    Button& setText(const QString& text);
    Button& setIcon(const IconName& icon);
    Button& setTone(Tone tone);
    bool chosen() const { return frame() == 2; }
    Button& setChosen(bool chosen);
    bool locked() const { return locked_; }
    /// Only a look: handlers still run, so that a screen can say why it refuses.
    Button& setLocked(bool locked);
    bool pressed() const { return pressed_; }

    /// What sinks with the plate, in the button's coordinates: the place for a screen's own decoration.
    stage::Node& face() { return face_; }

protected:
    void showFrame(int /*frame*/) override { refresh(); }
    void stageChanged(stage::Stage* /*stage*/) override { setPressed(false); }

private:
    void setPressed(bool pressed);
    bool twoWay() const { return !spec_.secondText.isEmpty() || spec_.secondIcon; }
    Tone shownTone() const;
    IconName shownIcon() const;
    void refresh();
    void layOutIcon();
    void layOutRow(const QColor& ink, bool hasIcon);
    void layOutTile(const QColor& ink);
    void layOutMenu(const QColor& ink, bool hasIcon);
    double textSizeOr(double suited) const { return spec_.textSize > 0 ? spec_.textSize : suited; }

    ButtonSpec spec_;
    QRectF plate_;
    stage::Node& face_;
    Icon& icon_;
    stage::Text& label_;
    stage::Node* lockMark_ = nullptr;
    bool pressed_ = false;
    bool locked_ = false;
};

/// A button with nothing but an arrow on it: to the left for a `step` of -1, to the right for 1.
ButtonSpec arrowButton(const QRectF& box, int step);
/// Such an arrow at that edge of the stage. `middle` is the point halfway between the two.
ButtonSpec edgeArrow(QPointF middle, int step);

}  // namespace ui
