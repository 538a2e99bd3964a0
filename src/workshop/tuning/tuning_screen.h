#pragma once

#include "career/rules/dyno.h"
#include "shell/career_screen.h"
#include "ui/button.h"

namespace workshop {

class DynoPanel;
class RollingRoad;

/// The picked car on the dyno: its gears can be changed, and its engine measured.
class TuningScreen final : public shell::CareerScreen {
public:
    explicit TuningScreen(shell::GameRoot& root);
    ~TuningScreen() override;

private:
    struct Category {
        ui::Button* button;
        stage::Node* panel;
    };

    void addCategory(const char* name, const char* caption, const char* icon, stage::Node& panel);
    /// Opens that category's panel alone, or closes it if it is open.
    void toggle(const Category& category);
    void startRun();
    void startSweep();
    void dynoLoop();
    /// Plays a sound in place of the one before, whose sequel is forgotten.
    void playThen(shell::Sound sound, std::function<void()> sequel);
    void lockIn(bool locked);

    career::CarSpec* spec_ = nullptr;
    RollingRoad* road_ = nullptr;
    DynoPanel* dyno_ = nullptr;
    stage::Node* tabs_ = nullptr;
    stage::Node* highlight_ = nullptr;
    std::vector<Category> categories_;
    std::optional<career::DynoSweep> sweep_;
    platform::Channel dynoChannel_;
    base::Connection sequel_;
    base::Connections sweeping_;
};

}  // namespace workshop
