#pragma once

#include "shell/screen.h"
#include "ui/banner.h"

namespace shell {

/// `alert_slideup`, and the rule for which of several alerts the player gets to read. An overlay that comes to the top
/// with each alert, so that no help or dialog dims it.
class AlertBanner : public Actor {
public:
    explicit AlertBanner(GameRoot& root);

    /// Replaces the alert that is showing.
    void announce(const QString& text);
    /// An alert that nothing else which the same action has to say may replace.
    void insist(const QString& text);
    /// Repeats what this action insisted on over the next screen, where the career's banner will be gone.
    void outliveCareer();

private:
    ui::Banner& banner_;
    bool insisting_ = false;
};

}  // namespace shell
