/*
 * Builds the panels that adjust rims, tires and tint on the car drawn in the bay. Each press runs
 * a step on that drawing and then reads the caption back from it, so a label tells what the car
 * took on and not what was asked for. The panels are kept in a map by kind of part, and a kind
 * without an entry has no options.
 */
#include "shop/parts/part_options.h"

#include "cars/adjusters.h"
#include "shell/career_mode.h"

namespace shop {
namespace {

using career::PartCategory;

constexpr QRectF kFirstStepper = shell::bayOptionsStepper(0);
constexpr QRectF kSecondStepper = shell::bayOptionsStepper(1);

}  // namespace

PartOptions::PartOptions(shell::GameRoot& root, const shell::CarBay& bay) : Actor("", root), car_(bay.car()) {
    ui::Panel& rims = addPanel(PartCategory::Rims, "rims_options");
    addStepper(
        rims,
        {.box = kFirstStepper, .less = "colours_prev", .more = "colours_next", .lessIcon = "left", .moreIcon = "right"},
        [this](int step) { car_.showRimColour(car_.rimColour() + step); },
        [this] { return QString("Colour %1").arg(car_.rimColour()); });
    addStepper(
        rims, {.box = kSecondStepper, .less = "size_minus", .more = "size_plus"}, [this](int step) { stepSize(step); },
        [] { return QString("Size"); });
    addStepper(
        addPanel(PartCategory::Tires, "tires_options"),
        {.box = kFirstStepper, .less = "width_minus", .more = "width_plus"},
        [this](int step) { car_.showTireWidth(car_.tireWidth() + step); },
        [this] { return QString("Width %1").arg(car_.tireWidth()); });
    // The tint is a fraction, so 0.4 reads "Tint 40%". Rounding matters because a product such as
    // 0.57 * 100 falls just below 57, and truncation would show 56.
    addStepper(
        addPanel(PartCategory::Tint, "tint_options"), {.box = kFirstStepper, .less = "tint_minus", .more = "tint_plus"},
        [this](int step) { stepTint(step); },
        [this] { return QString("Tint %1%").arg(qRound(car_.tintAlpha() * 100)); });
}

bool PartOptions::open(PartCategory kind) {
    for (const auto& [owner, panel] : panels_) {
        // The wanted panel is hidden too, so that it slides in afresh even if it was already open.
        panel->hide();
        if (owner == kind) panel->slideIn();
    }
    return panels_.contains(kind);
}

void PartOptions::toggle(PartCategory kind) {
    // The check comes first because operator[] would insert a null panel for an unknown kind, and
    // open would later call hide on it.
    if (panels_.contains(kind)) panels_[kind]->toggle();
}

ui::Panel& PartOptions::addPanel(PartCategory kind, std::string name) {
    // Rims have two steppers, for colour and size, and so get one more row of height.
    const QRectF box = shell::kBayOptions.adjusted(0, 0, 0, kind == PartCategory::Rims ? shell::kBayOptionsRow : 0);
    panels_[kind] = &add<ui::OptionPanel>(std::move(name), ui::PanelSpec{.box = box});
    return panels_[kind]->body();
}

void PartOptions::addStepper(ui::Panel& panel, const ui::StepperSpec& spec, const std::function<void(int)>& step,
                             const std::function<QString()>& caption) {
    auto& stepper = panel.add<ui::Stepper>("", spec);
    stepper.label().setText(caption());
    for (const int direction : {-1, 1}) {
        (direction < 0 ? stepper.less() : stepper.more()).onPress([this, &stepper, step, caption, direction] {
            // The handler keeps its own copies of step and caption, as the arguments may be
            // temporaries that end with the call to addStepper. The stepper is held by reference.
            root_.play(shell::Sound::Select);
            step(direction);
            stepper.label().setText(caption());
        });
    }
}

void PartOptions::stepSize(int step) {
    // Both helpers tell whether the size changed, and the alert appears only when it did not.
    // Shrinking is given the career's own lower limit.
    if (step > 0 ? cars::growWheels(car_) : cars::shrinkWheels(car_, cars::kCareerSmallestRim)) return;
    shell::sessionOf(root_).alertNotification(step > 0 ? "You cannot fit any bigger rims on your vehicle."
                                                       : "You cannot fit any smaller rims on your vehicle.");
}

void PartOptions::stepTint(int step) {
    // Works as stepSize does: a step that the car refuses leads to the alert for the limit on that
    // side.
    if (step > 0 ? cars::darkenTint(car_) : cars::lightenTint(car_)) return;
    shell::sessionOf(root_).alertNotification(step > 0 ? "Maximum tint: 90%" : "Minimum tint: Stock / 40%");
}

}  // namespace shop
