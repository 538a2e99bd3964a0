#pragma once

#include <functional>
#include <map>

#include "shell/bay/car_bay.h"
#include "ui/option_panel.h"
#include "ui/stepper.h"

namespace shop {

/// The option panels of rims, tires and tint. They change nothing but the preview in the bay.
class PartOptions : public shell::Actor {
public:
    PartOptions(shell::GameRoot& root, const shell::CarBay& bay);

    /// Slides in the panel of that kind and hides the others. Gives whether it has one.
    bool open(career::PartCategory kind);
    void toggle(career::PartCategory kind);

private:
    ui::Panel& addPanel(career::PartCategory kind, std::string name);
    /// `step` is told -1 or +1, and `caption` asked again afterwards.
    void addStepper(ui::Panel& panel, const ui::StepperSpec& spec, const std::function<void(int)>& step,
                    const std::function<QString()>& caption);
    void stepSize(int step);
    void stepTint(int step);

    const cars::Car& car_;
    std::map<career::PartCategory, ui::OptionPanel*> panels_;
};

}  // namespace shop
