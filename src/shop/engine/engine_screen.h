#pragma once

#include "career/records/user_car.h"
#include "shell/career_screen.h"

namespace shop {

class EngineDisplay;

/// The engine shop: stages and nitrous for the driven car. A ring marks the chosen part on the shop's show engine.
class EngineScreen : public shell::CareerScreen {
public:
    explicit EngineScreen(shell::GameRoot& root);

private:
    void choose(career::EngineCategory category);
    void refresh();

    stage::Node& ring_;
    EngineDisplay& display_;
    career::EngineCategory category_ = career::EngineCategory::TuneUp;
};

}  // namespace shop
