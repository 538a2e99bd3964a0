#pragma once

#include "career/session.h"
#include "shell/screen.h"
#include "ui/level_shield.h"
#include "ui/meter.h"
#include "ui/price_label.h"

namespace shell {

/// The strip along the top of every career screen. It follows the session's signals by itself.
class StatusBar : public Actor {
public:
    static constexpr double kHeight = 48;

    StatusBar(GameRoot& root, career::Session& session);

    /// `status_button`: all of the bar.
    stage::Node& button() const { return button_; }
    /// Everything but the car, as just loaded.
    void showCareer();
    void showDriver();
    /// Lets the driven car fly in; without one its window is emptied.
    void showCar();

private:
    void showWallet();
    void showFuel();
    void showLevel();
    void showExperience(bool newLevel);
    void jobsLevel();

    const career::Career& career_;
    stage::Node& button_;
    stage::Node* car_;
    stage::Node* noCar_;
    stage::Text* driver_;
    ui::LevelShield* level_;
    ui::Meter* experience_;
    stage::Text* points_;
    stage::Node* fuel_;
    ui::Meter* jobs_;
    stage::Text* freeJobs_;
    ui::PriceLabel* money_;
    ui::PriceLabel* coins_;
};

}  // namespace shell
