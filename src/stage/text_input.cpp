/*
 * Edits one line of text by keys, input method and touch. `editor_` holds the text, caret and
 * selection; key() and inputText() change it and end in publish(), which hands the text to the
 * base class and emits `changed` if it differs. refresh() then derives what is seen: a new Line,
 * the scroll, the marked run and the caret's place. It reads the base class's text but the
 * editor's caret, so both must hold the same text before it runs.
 */
#include "stage/text_input.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextLayout>

#include "stage/stage.h"

namespace stage {

namespace {

constexpr double kCaretWidth = 2;
constexpr double kCaretHeight = 1.1;  ///< of the text's size
constexpr auto kBlink = 530ms;

}  // namespace

/// The text as it is laid out and shown, with its selection.
class TextInput::Line final : public Picture {
public:
    // Lays the text out at kLayoutSize and lets `scale_` turn every measure into the shown size:
    // at size 50, a layout width of 400 is told as 200.
    Line(const QString& text, const TextStyle& style, const QRectF& box)
        : box_(box), colour_(style.colour), scale_(style.size / TextStyle::kLayoutSize) {
        QFont font = style.font();
        if (style.capitals) font.setCapitalization(QFont::AllUppercase);
        // The layout always starts at the left, even for right-to-left text, because refresh()
        // does the aligning through the scroll.
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        // Makes naturalTextWidth() count spaces at the end, so that scrolling and centring follow
        // them as they are typed.
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout_.setTextOption(option);
        layout_.setCacheEnabled(true);
        layout_.setFont(font);
        layout_.setText(text);
        layout_.beginLayout();
        line_ = layout_.createLine();
        layout_.endLayout();
        // Puts the middle of the capitals on the middle of the box. With cap height 70, ascent 90,
        // scale 0.5 and centre 100, the top is 72.5 and the baseline 117.5, so capitals reach from
        // 82.5 to 117.5.
        top_ = box.center().y() + (QFontMetricsF(font).capHeight() / 2 - line_.ascent()) * scale_;
    }

    double width() const { return line_.naturalTextWidth() * scale_; }
    // Offsets here and in positionAt() run from the start of the text at its shown size, before
    // any scroll.
    double offsetOf(int position) const { return line_.cursorToX(position) * scale_; }
    int positionAt(double offset) const { return line_.xToCursor(offset / scale_); }
    void place(double scroll, QList<QTextLayout::FormatRange> marks) {
        scroll_ = scroll;
        marks_ = std::move(marks);
    }

    QRectF bounds() const override { return box_; }
    bool contains(QPointF point) const override { return box_.contains(point); }
    void paint(QPainter& painter) const override {
        painter.setClipRect(box_);
        // Moved before it is scaled, since scroll and top are already in the node's own units.
        painter.translate(box_.left() - scroll_, top_);
        painter.scale(scale_, scale_);
        painter.setPen(colour_);
        layout_.draw(&painter, {}, marks_);
    }

private:
    QRectF box_;
    QColor colour_;
    double scale_;
    double top_ = 0;
    double scroll_ = 0;
    QTextLayout layout_;
    QTextLine line_;
    QList<QTextLayout::FormatRange> marks_;
};

TextInput::TextInput(std::string name, const QRectF& box, TextStyle style, QString text)
    : Text(std::move(name), box, std::move(style), std::move(text)), caret_(add()) {
    setHitArea(box);
    on(Touch::Press, [this](const TouchEvent& touch) {
        placeCaret(touch, false);
        stage()->input().setFocus(this);
    });
    on(Touch::Drag, [this](const TouchEvent& touch) { placeCaret(touch, true); });
    // The parameter `text` has been moved from by now, so the stored text is read through `this`.
    editor_.reset(this->text());
    // Also makes the first Line by way of refresh(); placeCaret() uses `line_` without a check.
    setHighlight(this->style().colour);
}

// Replaces the editor's text and drops a composition, without emitting `changed`.
void TextInput::setText(const QString& text) {
    Text::setText(text);
    editor_.reset(text);
    composing_.clear();
    refresh();
}

void TextInput::setHighlight(const QColor& colour) {
    highlight_ = colour;
    const double height = style().size * kCaretHeight;
    // Drawn around y = 0, so that refresh() can simply move the caret to the middle of the box.
    caret_.setPicture(filled(QRectF(0, -height / 2, kCaretWidth, height), colour));
    refresh();
}

PicturePtr TextInput::picture() const {
    return line_;
}

void TextInput::focusChanged(bool focused) {
    focused_ = focused;
    composing_.clear();
    refresh();
    editing(focused);
}

void TextInput::key(const KeyEvent& event) {
    if (!event.down) return;
    const bool enter = event.key == Qt::Key_Return || event.key == Qt::Key_Enter;
    if (enter || event.key == Qt::Key_Escape) {
        // The keyboard is given up before `submitted` is emitted, so a listener may pass the focus
        // on without losing it again here.
        if (stage()) stage()->input().setFocus(nullptr);
        if (enter) submitted(text());
        return;
    }
    // Some keyboards report AltGr, which types letters, as Control with Alt.
    const bool command = event.modifiers.testFlag(Qt::ControlModifier) && !event.modifiers.testFlag(Qt::AltModifier);
    if (command) {
        shortcut(event.key);
    } else {
        edit(event);
    }
    publish();
}

void TextInput::shortcut(int key) {
    // Noted before anything changes. With nothing selected, copy and cut leave the clipboard as it
    // was.
    const bool selected = !editor_.selection().isEmpty();
    if (key == Qt::Key_A) editor_.selectAll();
    if (key == Qt::Key_V) editor_.insert(QGuiApplication::clipboard()->text());
    if (selected && (key == Qt::Key_C || key == Qt::Key_X)) QGuiApplication::clipboard()->setText(editor_.selection());
    // Comes after the copy, which needs the selection still in place.
    if (selected && key == Qt::Key_X) editor_.erase(1);
}

void TextInput::edit(const KeyEvent& event) {
    const bool selecting = event.modifiers.testFlag(Qt::ShiftModifier);
    switch (event.key) {
        case Qt::Key_Left: return editor_.step(-1, selecting);
        case Qt::Key_Right: return editor_.step(1, selecting);
        case Qt::Key_Home: return editor_.moveTo(0, selecting);
        case Qt::Key_End: return editor_.moveTo(editor_.end(), selecting);
        case Qt::Key_Backspace: return editor_.erase(-1);
        case Qt::Key_Delete: return editor_.erase(1);
        default: return editor_.insert(event.text);
    }
}

void TextInput::inputText(const QString& commit, const QString& composing) {
    editor_.insert(commit);
    // A composition takes the place of a selection that outlasted the commit. refresh() counts on
    // this: it marks a single run from the selection's start, as long as both together, which fits
    // only while one of them is empty.
    if (!composing.isEmpty() && !editor_.selection().isEmpty()) editor_.erase(1);
    composing_ = composing;
    publish();
}

QVariant TextInput::inputQuery(Qt::InputMethodQuery query) const {
    switch (query) {
        case Qt::ImEnabled: return true;
        case Qt::ImHints: return hints_.toInt();
        case Qt::ImCursorRectangle: return caret_.stageBounds();
        case Qt::ImSurroundingText: return text();
        case Qt::ImCurrentSelection: return editor_.selection();
        case Qt::ImCursorPosition:
        // The surrounding text reported above is the whole text, so the relative and the absolute
        // position are the same.
        case Qt::ImAbsolutePosition: return editor_.caret();
        case Qt::ImAnchorPosition: return editor_.anchor();
        default: return {};
    }
}

void TextInput::stageChanged(Stage* /*stage*/) {
    // The blink is tied to one stage's clock. The next refresh() with focus ties it to the stage
    // of that time.
    blink_.disconnect();
}

void TextInput::placeCaret(const TouchEvent& touch, bool selecting) {
    // Turns a stage point into an offset along the text: 30 into the box with a scroll of 50 is
    // offset 80.
    editor_.moveTo(line_->positionAt(fromStage(touch.position).x() - box().left() + scroll_), selecting);
    refresh();
}

void TextInput::publish() {
    // Compared before the base class takes the new text, after which the two would be equal.
    const bool edited = editor_.text() != text();
    // The base version on purpose: the override would reset the editor and lose the composition.
    Text::setText(editor_.text());
    refresh();
    // Emitted last, so that a listener finds text and picture up to date.
    if (edited) changed(editor_.text());
}

void TextInput::refresh() {
    // The composition is put into a copy only; text() does not contain it until it is committed.
    auto line = std::make_shared<Line>(QString(text()).insert(editor_.caret(), composing_), style(), box());
    const double caret = line->offsetOf(editor_.caret() + static_cast<int>(composing_.size()));
    // Leaves space for the caret to stand after the last letter inside the box.
    const double room = box().width() - kCaretWidth;
    const double overflow = line->width() - room;
    if (overflow > 0) {
        // The inner clamp scrolls just far enough to show the caret, the outer one keeps empty
        // space out of the box. With room 100 and width 250, a caret at 180 moves scroll 0 to 80;
        // going back to 60 moves it to 60. Without focus the start is shown.
        scroll_ = focused_ ? std::clamp(std::clamp(scroll_, caret - room, caret), 0.0, overflow) : 0;
    } else if (style().align.testFlag(Qt::AlignHCenter)) {
        // `overflow` is zero or negative here, and a negative scroll moves the text right: width
        // 40 in room 100 gives -30, so the text starts 30 in.
        scroll_ = overflow / 2;
    } else {
        scroll_ = style().align.testFlag(Qt::AlignRight) ? overflow : 0;
    }

    QTextCharFormat marked;
    marked.setBackground(
        QColor(highlight_.red(), highlight_.green(), highlight_.blue(), composing_.isEmpty() ? 90 : 40));
    // Without focus the length is 0, so the editor's selection stays but is not shown.
    const qsizetype length = focused_ ? editor_.selection().size() + composing_.size() : 0;
    line->place(scroll_, {{editor_.selectionStart(), static_cast<int>(length), marked}});

    // Placed first, as `line_` holds it as const. A holder of the previous Line keeps it
    // unchanged.
    line_ = std::move(line);
    caret_.moveTo(box().left() + caret - scroll_, box().center().y());
    restartBlink();
    invalidate();
}

// Runs at every refresh(), so the caret stays solid for a full kBlink after each key or touch
// before it first goes out.
void TextInput::restartBlink() {
    caret_.setVisible(focused_);
    blink_.disconnect();
    if (focused_ && stage()) blink_ = stage()->clock().every(kBlink, [this] { caret_.setVisible(!caret_.visible()); });
}

}  // namespace stage
