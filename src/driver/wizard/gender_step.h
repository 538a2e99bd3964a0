#pragma once

#include "driver/wizard/wizard_screen.h"

namespace driver {

/// The wizard's first step: two portraits to choose from.
class GenderStep : public WizardScreen {
public:
    explicit GenderStep(shell::GameRoot& root);
};

}  // namespace driver
