#pragma once

#include "shell/menu_screen.h"

namespace shell {

inline const Mark kGoalsMark{"current_settings", 2};

/// The three switches, and the ways to the goals, the console and out of the career. A switch does not save.
class SettingsScreen : public MenuScreen {
public:
    explicit SettingsScreen(GameRoot& root);

private:
    void rowPressed(int row) override;
    void switchMusic();
    void switchSpeedUnit();
    void switchQuality();
    void showSwitches();
};

}  // namespace shell
