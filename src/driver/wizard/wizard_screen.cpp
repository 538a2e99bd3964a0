/*
 * Provides the frame that the wizard's steps share, and moves between them. All steps work on one
 * draft through `driver_`, and it is copied into the career only on finishing. No step index is
 * stored: it is looked up from the navigator's current screen in the list for the draft's gender,
 * so a change of gender takes effect at once. A derived step adds its portrait and panel and may
 * override `leave` to save or refuse.
 */
#include "driver/wizard/wizard_screen.h"

#include "driver/layout.h"
#include "shell/career_mode.h"
#include "shell/start/start_art.h"
#include "ui/button.h"
#include "ui/heading.h"
#include "ui/paint.h"

namespace driver {
namespace {

constexpr QRectF kPanelBox{448, 72, 488, 470};
constexpr QRectF kBackBox{456, 560, 170, 58};
constexpr QPointF kTrailEnd{912, 38};
constexpr double kTrailPitch = 56;
constexpr QSizeF kTrailStop{46, 38};

struct Draft {
    career::Looks characterArray;
};

}  // namespace

// The constructor already asks for the position, so the navigator must name this screen as current
// by the time it runs.
WizardScreen::WizardScreen(shell::GameRoot& root) : Screen(root), driver_(root.visit<Draft>().characterArray) {
    shell::addCity(*this, 0.6);
    add<ui::Heading>("", ui::HeadingSpec{.box = {26, 14, 410, 48}, .text = "Create your driver", .size = 42});
    trail_ = &add();
    showTrail();
    addNavigation();
}

// Also creates the text that `showName` writes to, so a step must call this before it shows a
// name.
shell::Portrait& WizardScreen::addPortrait(std::string name) {
    shell::addNamePlate(*this, kNamePlateBox);
    name_ = &add<stage::Text>("createdriver_name", kNamePlateBox.adjusted(20, 2, -20, 0),
                              ui::headingStyle(48).centred(), driver_.name);
    return add<shell::Portrait>(std::move(name), shell::PortraitSpec{.box = kPortraitBox, .looks = driver_});
}

ui::Panel& WizardScreen::addPanel() {
    return add<ui::Panel>("", ui::PanelSpec{.box = kPanelBox, .title = step().title});
}

void WizardScreen::showTrail() {
    const std::vector<Step> steps = stepsFor(driver_.gender);
    const std::size_t current = position();
    // Empties the trail first, because this runs again whenever the gender changes.
    trail_->clear();
    for (std::size_t index = 0; index < steps.size(); ++index) {
        // Stops are placed back from a fixed right end: with 8 steps the first is at 912 - 7 * 56
        // = 520, with 7 at 576.
        const QPointF centre = kTrailEnd - QPointF(kTrailPitch * static_cast<double>(steps.size() - 1 - index), 0);
        const QColor colour = index < current ? ui::kIon : index == current ? ui::kSodium : ui::kSlate;
        auto& stop = trail_->addPicture(ui::wellPicture(ui::centred(kTrailStop))).moveTo(centre);
        if (index == current) stop.addPicture(ui::glowPicture(kTrailStop, ui::faded(colour, 0.5)));
        stop.add<ui::Icon>("", ui::IconSpec{.icon = steps[index].icon, .size = 30, .colour = colour});
    }
}

// A screen that is not in the list yields the list's size, for which the `at` in `step` throws.
std::size_t WizardScreen::position() const {
    const std::vector<Step> steps = stepsFor(driver_.gender);
    return static_cast<std::size_t>(std::ranges::find(steps, root_.navigator().current(), &Step::screen) -
                                    steps.begin());
}

void WizardScreen::addNavigation() {
    const auto mainAction = [](const char* text, const char* icon) {
        return ui::ButtonSpec{.box = kMainActionBox, .text = text, .icon = icon, .tone = ui::Tone::Primary};
    };
    const bool last = position() + 1 == stepsFor(driver_.gender).size();
    // Hidden on the first step, where `position() - 1` would wrap around to a huge index.
    add<ui::Button>("createdriver_prev", ui::ButtonSpec{.box = kBackBox, .text = "Back", .icon = "back"})
        .onPress([this] { navigationHandler(false); })
        .setVisible(position() > 0);
    add<ui::Button>("createdriver_next", mainAction("Next", "forward"))
        .onPress([this] { navigationHandler(true); })
        .setVisible(!last);
    // Finish takes the same box as Next, which is hidden on the last step.
    if (last) {
        add<ui::Button>("createdriver_finished", mainAction("Finish", "flag")).onPress([this] {
            createdriver_finishedTouch();
        });
    }
}

void WizardScreen::navigationHandler(bool forwards) {
    root_.play(shell::Sound::Select);
    // `leave` comes first, as it may store values or refuse. The target is worked out afterwards,
    // from the draft as it then stands.
    if (leave(forwards)) root_.go(stepsFor(driver_.gender).at(forwards ? position() + 1 : position() - 1).screen);
}

// Does not call `leave`, so the last step must have written its choices to the draft already.
void WizardScreen::createdriver_finishedTouch() {
    root_.play(shell::Sound::Select);
    career::Career& career = shell::sessionOf(root_).career();
    career.playerCreated = true;
    // Replaces the whole record: members other than `driver` return to their defaults.
    career.characterArray = {.driver = driver_};
    root_.go(shell::ScreenId::MainMenu);
}

}  // namespace driver
