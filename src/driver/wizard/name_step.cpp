/*
 * Asks for the driver's name and previews it on a licence. Typing updates the name plate and the
 * licence only; the draft takes the name when the player leaves the step.
 */
#include "driver/wizard/name_step.h"

#include "driver/layout.h"
#include "driver/wizard/licence.h"
#include "ui/heading.h"

namespace driver {

NameStep::NameStep(shell::GameRoot& root) : WizardScreen(root) {
    // Must precede the listener below, since `showName` writes to the text made here.
    addPortrait("portrait");
    // The field lies high, clear of an on-screen keyboard.
    ui::Panel& panel = addPanel();
    ui::addSection(panel, {24, 56, 440, 24}, "What do they call you?");
    player_name_ = &addNameField(panel, "player_name", {30, 90, 428, 60});
    player_name_->setText(driver_.name);

    auto& licence = panel.add<Licence>(driver_);
    licence.moveTo(244, 310);
    player_name_->input().changed.listen([this, &licence](const QString& name) {
        showName(name);
        licence.setHolder(name);
    });
}

bool NameStep::leave(bool forwards) {
    // Only the way forward needs a name; going back stores even an empty one.
    if (forwards && player_name_->text().isEmpty()) return false;
    driver_.name = player_name_->text();
    return true;
}

}  // namespace driver
