/*
 * Makes variants of text styles and keeps a node's lettering in step with its text, box and style.
 * The setters skip equal values and otherwise end in restyle(), which drops the cached lettering.
 * The next picture() or textSize() builds it again through lettering().
 */
#include "stage/text.h"

#include <QDirIterator>
#include <QFontDatabase>

#include "stage/lettering.h"

namespace stage {

TextStyle TextStyle::coloured(const QColor& newColour) const {
    TextStyle style = *this;
    style.colour = newColour;
    return style;
}

TextStyle TextStyle::aligned(Qt::Alignment newAlign) const {
    TextStyle style = *this;
    // Horizontal and vertical bits are replaced apart, so AlignHCenter given to AlignLeft |
    // AlignVCenter leaves AlignVCenter standing.
    for (const Qt::Alignment direction : {Qt::AlignHorizontal_Mask, Qt::AlignVertical_Mask}) {
        if (newAlign & direction) style.align = (style.align & ~direction) | (newAlign & direction);
    }
    return style;
}

TextStyle TextStyle::wrapped() const {
    TextStyle style = *this;
    style.wrap = true;
    return style;
}

QFont TextStyle::font() const {
    loadFonts();
    QFont font(family);
    font.setPixelSize(kLayoutSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Tracking is meant at the shown size, so it is enlarged here: 2 at size 50 becomes 4 at
    // layout size 100, and scaling by 0.5 brings it back to 2.
    if (tracking != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, tracking * kLayoutSize / size);
    return font;
}

Text::Text(std::string name, const QRectF& box, TextStyle style, QString text)
    : Node(std::move(name)), box_(box), style_(std::move(style)), text_(std::move(text)) {}

void Text::setText(const QString& text) {
    if (text_ == text) return;
    text_ = text;
    restyle();
}

void Text::setStyle(const TextStyle& style) {
    if (style_ == style) return;
    style_ = style;
    restyle();
}

void Text::setBox(const QRectF& box) {
    if (box_ == box) return;
    box_ = box;
    restyle();
}

QSizeF Text::textSize() const {
    return lettering().textSize();
}

PicturePtr Text::picture() const {
    // Called only to fill `lettering_`, which may be null after restyle().
    lettering();
    return lettering_;
}

void Text::restyle() {
    lettering_.reset();
    invalidate();
}

const Lettering& Text::lettering() const {
    if (!lettering_) lettering_ = std::make_shared<Lettering>(text_, box_, style_);
    return *lettering_;
}

void loadFonts() {
    // A static initialiser runs once, so later calls register nothing again.
    [[maybe_unused]] static const bool loaded = [] {
        for (QDirIterator fonts(":/fonts"); fonts.hasNext();) QFontDatabase::addApplicationFont(fonts.next());
        return true;
    }();
}

}  // namespace stage
