#pragma once

#include "driver/wizard/steps.h"
#include "shell/portrait.h"
#include "shell/screen.h"
#include "ui/panel.h"

namespace driver {

/// What every step of the wizard has: the title, the trail of steps and the way forward and back.
class WizardScreen : public shell::Screen {
protected:
    explicit WizardScreen(shell::GameRoot& root);

    Step step() const { return stepsFor(driver_.gender).at(position()); }
    /// Adds the driver's portrait, with the name beneath it.
    shell::Portrait& addPortrait(std::string name);
    void showName(const QString& name) { name_->setText(name); }
    /// Adds the titled panel for the step's controls.
    ui::Panel& addPanel();
    /// Draws the trail of steps anew; their number depends on the gender.
    void showTrail();

    /// The player wants to leave the step. False keeps them on it.
    virtual bool leave(bool /*forwards*/) { return true; }

    /// The driver so far. Nothing of it reaches the career before the last step is finished.
    career::Looks& driver_;

private:
    std::size_t position() const;
    void addNavigation();
    void navigationHandler(bool forwards);
    void createdriver_finishedTouch();

    stage::Node* trail_ = nullptr;
    stage::Text* name_ = nullptr;
};

}  // namespace driver
