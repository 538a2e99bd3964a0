#pragma once

#include "racing/race_card.h"
#include "racing/teams/roster_slots.h"
#include "shell/career_screen.h"
#include "ui/price_label.h"

namespace racing {

/// One team's ten racers: pick one, see their car and their reward, and race them.
class RosterScreen : public shell::CareerScreen {
public:
    explicit RosterScreen(shell::GameRoot& root);

private:
    void addHangout();
    void addSlots();
    void addPanel();
    void racerTouch(int racer);
    void pick(int racer);
    void team_raceTouch();

    RaceCard& card_;
    int team_;
    stage::Node* car_ = nullptr;
    std::vector<MemberSlot*> members_;
    LeaderSlot* boss_ = nullptr;
    stage::Text* place_ = nullptr;
    stage::Text* name_ = nullptr;
    ui::PriceLabel* reward_ = nullptr;
};

}  // namespace racing
