#pragma once

#include "ui/choice.h"
#include "ui/panel.h"

namespace ui {

struct DialogSpec {
    QString title;
    QString message;
    std::vector<Entry> buttons;  ///< along the bottom, left to right; the main action comes last
    QSizeF size{480, 260};
    QColor accent = kFlare;
    bool modal = true;  ///< on a veil
};

/// A panel in the middle of the stage, with a message and a row of buttons. For a moment after it opens it takes no
/// press, so that the second tap of a double tap cannot answer it.
class Dialog : public stage::Node {
public:
    Dialog(std::string name, const DialogSpec& spec);

    /// The parent for further pieces.
    Panel& body() const { return *body_; }
    /// The room above the buttons, in the body's coordinates. The message is centred in it.
    QRectF content() const { return content_; }
    stage::Text& message() const { return *message_; }
    Button& button(std::string_view name) const { return dynamic_cast<Button&>(body()[name]); }

protected:
    /// Whether it is put on the stage or shown, the finger that opened it may be about to tap again.
    void stageChanged(stage::Stage* stage) override {
        if (stage) refusePresses(kSettleTime);
    }
    void visibilityChanged(bool visible) override {
        if (visible) refusePresses(kSettleTime);
    }

private:
    Panel* body_;
    QRectF content_;
    stage::Text* message_;
};

}  // namespace ui
