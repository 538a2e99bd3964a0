#pragma once

#include "racing/results/settlement.h"
#include "shell/career_screen.h"
#include "ui/choice.h"

namespace racing {

/// Settles the race that has just ended, shows how it went and offers the ways on.
class ResultsScreen : public shell::CareerScreen {
public:
    explicit ResultsScreen(shell::GameRoot& root);

private:
    void addWaysOn(RaceMode mode, Outcome outcome);
    /// A button that is not `offered` stays hidden and takes no room.
    void addWay(const ui::Entry& entry, bool offered, std::function<void()> action);

    QRectF nextButton_;
};

}  // namespace racing
