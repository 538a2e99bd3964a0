#pragma once

#include "driver/wizard/style_button.h"
#include "driver/wizard/wizard_screen.h"

namespace driver {

/// The wizard's steps from the skin to the clothing: the swatches and style buttons that the step's row lists.
class LooksStep : public WizardScreen {
public:
    explicit LooksStep(shell::GameRoot& root);

private:
    void addSwatches(ui::Panel& panel, const SwatchRow& row);
    void addStyleButtons(ui::Panel& panel, const std::vector<StyleChange>& changes, const QRectF& area);
    void showDriver();

    shell::Portrait& character_;
    std::vector<StyleButton*> styleButtons_;
    CloseUp* eyes_ = nullptr;
};

}  // namespace driver
