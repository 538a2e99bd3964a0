#pragma once

#include "career/session.h"
#include "shell/game_root.h"

namespace shell {

/// The driver's card that the status bar opens, with the way to the driver and passenger editor.
class UserPopup : public stage::Node {
public:
    UserPopup(GameRoot& root, career::Session& session);

    /// Shows the figures as they are now; they are not refreshed while it is open.
    void userPopup();
    void close();

private:
    void characterEditorLockTouch();

    career::Session& session_;
    stage::Node& popup_;
    stage::Node& editor_;
    stage::Node& lock_;
    /// One opening allows one attempt at the lock.
    base::Connection armed_;
};

}  // namespace shell
