#include "workshop/install/plate_panel.h"

#include "career/rules/fitting.h"
#include "shell/bay/car_bay.h"

namespace workshop {

PlatePanel::PlatePanel(const career::Session& session, career::UserCar& car, base::Random& random)
    : Node("plate_options"),
      session_(session),
      car_(car),
      random_(random),
      field_(add<ui::TextField>(
          "tweak_plateText",
          ui::TextFieldSpec{.box = {298, 14, 384, 48}, .hint = "Up to 8 characters", .maxLength = 20})) {
    hide();
    // All in the upper row or right of the alerts that they raise, which leave them in sight.
    add<ui::Button>("plate_randomize", ui::ButtonSpec{.box = {536, 74, 146, 48}, .text = "Random", .icon = "dice"})
        .onPress([this] { field_.setText(career::generatePlate(random_)); });
    add<ui::Button>("plate_noplate", ui::ButtonSpec{.box = {724, 10, 196, 44}, .text = "No plate", .icon = "cross"})
        .onPress([this] {
            career::removePlate(session_, car_);
            changed();
        });
    const ui::Entry save{"plate_save", "Save", "plate", ui::Tone::Primary};
    add<ui::Button>(save.name, save.button(shell::kBayAction)).onPress([this] {
        if (career::registerPlate(session_, car_, field_.text())) changed();
    });
}

void PlatePanel::open() {
    show();
    if (car_.plateText || car_.plateFitted) return field_.setText(car_.plateText.value_or(""));
    session_.alertNotification(
        "You have not installed a licence plate yet, one has been generated for you. Save to install.");
    field_.setText(career::generatePlate(random_));
}

}  // namespace workshop
