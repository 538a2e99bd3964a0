#pragma once

#include <QString>

namespace stage {

/// One line of text with a caret and a selection. It moves, deletes and counts by grapheme: what a reader sees as one
/// character. Positions are indices into the text.
class LineEditor {
public:
    const QString& text() const { return text_; }
    /// Takes the text as it is, whatever its length, and puts the caret at its end.
    void reset(const QString& text);
    /// The most characters that may be typed; 0 for no limit.
    void setMaxLength(int characters) { maxLength_ = characters; }

    int caret() const { return caret_; }
    int anchor() const { return anchor_; }
    int selectionStart() const { return std::min(caret_, anchor_); }
    QString selection() const { return text_.mid(selectionStart(), std::abs(caret_ - anchor_)); }
    int end() const { return static_cast<int>(text_.size()); }

    void moveTo(int position, bool selecting);
    /// One character back (-1) or on (+1). Leaving a selection stops at its edge.
    void step(int direction, bool selecting);
    void selectAll();
    /// Replaces the selection with as much of `typed` as there is room for, less its control characters.
    void insert(QString typed);
    /// Deletes the selection, or else the character before (-1) or after (+1) the caret.
    void erase(int direction);

private:
    QString text_;
    int caret_ = 0;
    int anchor_ = 0;
    int maxLength_ = 0;
};

}  // namespace stage
