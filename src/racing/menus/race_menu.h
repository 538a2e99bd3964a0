#pragma once

#include "shell/menu_screen.h"
#include "ui/price_label.h"
#include "ui/slider.h"

namespace racing {

/// The four kinds of race, and the panel on which a wager is set.
class RaceMenu : public shell::MenuScreen {
public:
    explicit RaceMenu(shell::GameRoot& root);

protected:
    void rowPressed(int row) override;

private:
    void addWagerPanel();
    double wager() const;
    void wagerraceTouch();
    void raceAnimation(int row);

    stage::Node* wagerPanel_ = nullptr;
    ui::Slider* wagerSlider_ = nullptr;
};

}  // namespace racing
