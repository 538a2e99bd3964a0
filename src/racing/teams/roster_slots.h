#pragma once

#include "career/records/progress.h"
#include "ui/button.h"

namespace racing {

/// A team member's tile on the roster. Frame 1 is locked and shows only a silhouette; frame 2 is unlocked.
class MemberSlot : public stage::Node {
public:
    MemberSlot(std::string name, const QRectF& box, int racer, const career::RacerProgress& progress);

    ui::Button& button() const { return button_; }

private:
    ui::Button& button_;
};

/// The leader's portrait on the roster. Its frame is the team; that of `boss_unlocked` is 1 while locked, else 2.
class LeaderSlot : public stage::Node {
public:
    LeaderSlot(std::string name, const QRectF& box, int team, const career::RacerProgress& progress);

    void setChosen(bool chosen) { outline_->setVisible(chosen); }

private:
    stage::Node* outline_;
};

}  // namespace racing
