#pragma once

#include "shell/career_mode.h"

namespace workshop {

/// Hands pictures of the show-off to the camera roll and the share sheet. It outlives the screen, since either may
/// answer after the player has moved on. Get it with `root.visit<Publisher>()`.
class Publisher {
public:
    explicit Publisher(shell::GameRoot& root);

    /// Shares count for the day on which the show-off was entered.
    void noteVisit() { shareDate_ = root_.now().date(); }

    // Both take their picture with `controls` and the menu button hidden.
    void saveScreenshot(stage::Node& controls);
    void share(platform::ShareService service, stage::Node& controls);

private:
    QImage createScreen(stage::Node& controls) const;
    void onSaved(bool saved);

    shell::GameRoot& root_;
    shell::CareerMode& mode_;
    career::Session& session_;
    QDate shareDate_;
    base::Connections connections_;
};

}  // namespace workshop
