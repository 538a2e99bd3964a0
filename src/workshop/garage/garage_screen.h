#pragma once

#include "shell/career_screen.h"

namespace workshop {

/// The auto shop. Until the first race is won, the show car waits behind its door; from then on it offers jobs.
class GarageScreen : public shell::CareerScreen {
public:
    explicit GarageScreen(shell::GameRoot& root);

private:
    void addIntroduction(stage::Node& shop);
    void garagedoorHandler(stage::Node& door);
    void prowlerHandler();

    base::Connection doorTap_;
    stage::Node* doorHint_ = nullptr;
    stage::Node* carHint_ = nullptr;
};

}  // namespace workshop
