/*
 * Edits a string through two indices, the caret and the anchor, with the selection between them.
 * Moves snap the caret to a grapheme boundary, and each change of the text ends with such a move,
 * which also drops the selection.
 */
#include "stage/line_editor.h"

#include <QTextBoundaryFinder>

namespace stage {

namespace {

/// A field with no limit of its own still does not take a pasted book.
constexpr int kLongestLine = 1000;

/// Where each grapheme starts, and the end of the text.
std::vector<int> boundaries(const QString& text) {
    std::vector<int> positions{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0) positions.push_back(static_cast<int>(finder.position()));
    return positions;
}

int countCharacters(const QString& text) {
    // The end of the text is in the list too, hence one less; an empty text counts 0.
    return static_cast<int>(boundaries(text).size()) - 1;
}

bool isControl(QChar character) {
    return character.category() == QChar::Other_Control || character == QChar::LineSeparator ||
           character == QChar::ParagraphSeparator;
}

}  // namespace

void LineEditor::reset(const QString& text) {
    text_ = text;
    moveTo(end(), false);
}

void LineEditor::moveTo(int position, bool selecting) {
    const auto stops = boundaries(text_);
    // Inside a grapheme the caret goes on to its end: 1 becomes 2 in a leading two-unit emoji. The
    // cap at the end ensures that a stop is found.
    caret_ = *std::ranges::lower_bound(stops, std::min(position, end()));
    if (!selecting) anchor_ = caret_;
}

void LineEditor::step(int direction, bool selecting) {
    if (caret_ != anchor_ && !selecting) {
        return moveTo(direction < 0 ? selectionStart() : std::max(caret_, anchor_), false);
    }
    const auto stops = boundaries(text_);
    const auto next = std::ranges::lower_bound(stops, caret_) - stops.begin() + direction;
    if (next >= 0 && next < std::ssize(stops)) moveTo(stops[static_cast<std::size_t>(next)], selecting);
}

void LineEditor::selectAll() {
    anchor_ = 0;
    caret_ = end();
}

void LineEditor::insert(QString typed) {
    typed.removeIf(isControl);
    if (typed.isEmpty()) return;

    const QString before = text_.left(selectionStart());
    const QString after = text_.mid(std::max(caret_, anchor_));
    // Counted together with the text before it, which an accent joins without taking a place.
    const auto stops = boundaries(before + typed);
    // With a limit of 10, 3 characters before and 4 after, room is 6, so 3 typed ones fit. The
    // selected text is in neither part and frees its places. Room below zero, after an overlong
    // `reset`, is clamped so that nothing is added.
    const int room = (maxLength_ > 0 ? maxLength_ : kLongestLine) - countCharacters(after);
    const int fitting = stops[static_cast<std::size_t>(std::clamp(room, 0, static_cast<int>(stops.size()) - 1))];
    const QString head = before + typed.left(std::max<qsizetype>(0, fitting - before.size()));

    text_ = head + after;
    moveTo(static_cast<int>(head.size()), false);
}

void LineEditor::erase(int direction) {
    // Selects the neighbouring character, so that both cases delete a selection. At either end of
    // the text it stays empty and nothing is removed.
    if (caret_ == anchor_) step(direction, true);
    const int start = selectionStart();
    text_.remove(start, selection().size());
    moveTo(start, false);
}

}  // namespace stage
