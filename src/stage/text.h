#pragma once

#include <QFont>

#include "stage/node.h"

namespace stage {

class Lettering;

struct TextStyle {
    QString family;
    double size = 18;
    bool bold = false;
    bool italic = false;  ///< the family's own italic face
    QColor colour = Qt::white;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    double lean = 0;        ///< degrees that the letters lean to the right
    double tracking = 0;    ///< added between letters
    double leading = 1;     ///< a factor on the line spacing
    bool capitals = false;  ///< shown in upper case; `text` keeps what it was given
    bool wrap = false;
    bool shrink = true;  ///< made smaller until it fits its box
    QColor shadow = Qt::transparent;
    QPointF shadowOffset{0, 2};
    QColor glow = Qt::transparent;

    bool operator==(const TextStyle&) const = default;

    TextStyle coloured(const QColor& newColour) const;
    /// Changes only the directions that `newAlign` names.
    TextStyle aligned(Qt::Alignment newAlign) const;
    TextStyle centred() const { return aligned(Qt::AlignHCenter); }
    TextStyle wrapped() const;

    /// The font at `kLayoutSize`. Text is laid out at that size and scaled, so that it is the same at every zoom.
    QFont font() const;
    static constexpr int kLayoutSize = 100;
};

/// Text in a box. One line is centred vertically by its capitals.
class Text : public Node {
public:
    Text(std::string name, const QRectF& box, TextStyle style, QString text = {});

    const QString& text() const { return text_; }
    virtual void setText(const QString& text);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    const QRectF& box() const { return box_; }
    void setBox(const QRectF& box);
    /// The room that the letters take as they are shown, after wrapping and shrinking.
    QSizeF textSize() const;

    QRectF bounds() const override { return box_; }
    PicturePtr picture() const override;

protected:
    /// Drops the picture, to be made again when it is next seen.
    void restyle();

private:
    const Lettering& lettering() const;

    QRectF box_;
    TextStyle style_;
    QString text_;
    mutable std::shared_ptr<const Lettering> lettering_;
};

/// Registers the embedded fonts. A stage does so itself; for code that paints text without one.
void loadFonts();

}  // namespace stage
