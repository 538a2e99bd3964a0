#pragma once

#include "driver/wizard/wizard_screen.h"
#include "ui/text_field.h"

namespace driver {

/// The wizard's second step. There is no way forward without a name.
class NameStep : public WizardScreen {
public:
    explicit NameStep(shell::GameRoot& root);

protected:
    bool leave(bool forwards) override;

private:
    ui::TextField* player_name_ = nullptr;
};

}  // namespace driver
