#pragma once

#include "ui/icon.h"
#include "ui/panel.h"

namespace ui {

struct NoticeSpec {
    QString title;
    QString message;
    IconName icon;
    QSizeF size{460, 170};
    QColor accent = kCash;
    base::Millis stay = 3s;  ///< from its start until it turns back
};

/// A panel that bounces down to the middle of the stage as soon as it is put on one, goes back up and removes itself.
class Notice : public stage::Node {
public:
    Notice(std::string name, const NoticeSpec& spec);

    /// The parent for further pieces.
    Panel& body() const { return *body_; }
    stage::Text& message() const { return *message_; }

    /// It is back above the stage, and about to be removed.
    base::Signal<> gone;

protected:
    void stageChanged(stage::Stage* stage) override;

private:
    void bounceTo(double y, std::function<void()> done = {});
    double waitingY() const;

    Panel* body_;
    stage::Text* message_;
    base::Millis stay_;
    base::Connection timer_;
};

}  // namespace ui
