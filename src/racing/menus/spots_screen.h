#pragma once

#include "racing/race_card.h"
#include "shell/career_screen.h"
#include "ui/meter.h"

namespace racing {

/// Pages through the five street spots and starts a race at an open one.
class SpotsScreen : public shell::CareerScreen {
public:
    explicit SpotsScreen(shell::GameRoot& root);

private:
    void addLock();
    void addPanel();
    stage::Node& addArrow(std::string name, double x, int step);
    void checkSpotLocked();
    void spot_raceHandler();

    RaceCard& card_;
    stage::Node& display_;
    stage::Node* car_ = nullptr;
    stage::Node* lock_ = nullptr;
    stage::Text* lockHint_ = nullptr;
    stage::Text* number_ = nullptr;
    stage::Text* name_ = nullptr;
    stage::Text* streak_ = nullptr;
    ui::Meter* meter_ = nullptr;
    stage::Node* race_ = nullptr;
    stage::Node* previous_ = nullptr;
    stage::Node* next_ = nullptr;
};

}  // namespace racing
