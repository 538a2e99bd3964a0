#pragma once

#include "shell/menu_screen.h"

namespace racing {

/// The six teams, beside a wall of their leaders.
class TeamMenu : public shell::MenuScreen {
public:
    explicit TeamMenu(shell::GameRoot& root);

protected:
    void rowPressed(int team) override;

private:
    void markRow(int team, bool open);
    void hangPortrait(int team, bool open);
};

}  // namespace racing
