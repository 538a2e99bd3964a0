#pragma once

#include "stage/line_editor.h"
#include "stage/text.h"

namespace stage {

/// One editable line. A press gives it the keyboard; text that is too long for its box scrolls with the caret.
class TextInput : public Text, public KeyTarget {
public:
    TextInput(std::string name, const QRectF& box, TextStyle style, QString text = {});

    /// Does not count as a change by the player.
    void setText(const QString& text) override;
    /// The most characters that may be typed; 0 for no limit.
    void setMaxLength(int characters) { editor_.setMaxLength(characters); }
    /// Which on-screen keyboard to ask for.
    void setHints(Qt::InputMethodHints hints) { hints_ = hints; }
    /// The colour of the caret and the selection.
    void setHighlight(const QColor& colour);
    bool focused() const { return focused_; }

    /// The player changed the text.
    base::Signal<const QString&> changed;
    /// The player pressed Enter, which also gives up the keyboard.
    base::Signal<const QString&> submitted;
    /// Whether it now has the keyboard.
    base::Signal<bool> editing;

    PicturePtr picture() const override;
    void focusChanged(bool focused) override;
    void key(const KeyEvent& event) override;
    void inputText(const QString& commit, const QString& composing) override;
    QVariant inputQuery(Qt::InputMethodQuery query) const override;

protected:
    void stageChanged(Stage* stage) override;

private:
    class Line;

    void placeCaret(const TouchEvent& touch, bool selecting);
    void shortcut(int key);
    void edit(const KeyEvent& event);
    void publish();
    void refresh();
    void restartBlink();

    LineEditor editor_;
    QString composing_;
    QColor highlight_;
    Qt::InputMethodHints hints_;
    std::shared_ptr<const Line> line_;
    Node& caret_;
    base::Connection blink_;
    /// How far the start of the text lies left of the box.
    double scroll_ = 0;
    bool focused_ = false;
};

}  // namespace stage
