/*
 * Fills the decal editor's guide from a constant table with one entry for each step. showStep()
 * rewrites the number, description and hint and rebuilds the trail of tags each time. It stores no
 * step, so the caller passes the present one in and may call it again for the same step to undo
 * askForPicture().
 */
#include "shop/decals/step_guide.h"

#include "career/enum_array.h"
#include "ui/button_grid.h"
#include "ui/tag.h"
#include "ui/theme.h"

namespace shop {
namespace {

constexpr QRectF kTrail{120, 440, 720, 40};
constexpr QRectF kNumber{304, 508, 380, 20};
constexpr QRectF kDescription{304, 528, 384, 36};
constexpr QRectF kHint{304, 568, 384, 52};

struct StepTexts {
    const char* title;
    const char* icon;
    const char* description;
    const char* fingerHint;
    // A step that names no mouse hint shows its finger hint on a desktop too, as View and Fade do.
    const char* mouseHint = fingerHint;
};

// The entries must follow the order of DecalStep, as they are looked up both by step and by
// position. Fade's hint is empty on purpose of layout: its description is drawn in the hint's box,
// and a hint there would overlap it.
constexpr career::EnumArray<DecalStep, StepTexts, 4> kSteps{{{
    {"View", "view-side", "select a view", "Then choose a picture of your own to put on the bodywork."},
    {"Arrange", "picture", "arrange and modify your decal", "Drag to move it. Pinch to size it.",
     "Drag to move it. Roll the mouse wheel to size it."},
    {"Fade", "eye", "adjust decal transparency", ""},
    {"Rotate", "undo", "adjust decal rotation", "Twist two fingers to turn it.",
     "Roll the mouse wheel over the car to turn it."},
}}};

}  // namespace

StepGuide::StepGuide(bool desktop)
    : desktop_(desktop),
      trail_(add()),
      number_(add<stage::Text>("stepNumber", kNumber, ui::captionStyle(13, ui::kSodium))),
      description_(add<stage::Text>("stepDescription", kDescription, ui::headingStyle(31))),
      hint_(add<stage::Text>("stepHint", kHint, ui::bodyStyle(18, ui::kMist).wrapped().aligned(Qt::AlignTop))) {}

void StepGuide::showStep(DecalStep step) {
    const std::size_t present = career::indexOf(step);
    number_.setText(QString("step %1").arg(present + 1));
    // The slider of the fade takes the upper row, where alerts leave it in sight, and its description goes below.
    description_.setBox(step == DecalStep::Fade ? kHint : kDescription);
    description_.setText(kSteps[step].description);
    hint_.setText(desktop_ ? kSteps[step].mouseHint : kSteps[step].fingerHint);

    // The trail is a node of its own, so clearing it removes the old tags and leaves the three
    // texts alone.
    trail_.clear();
    const auto boxes = ui::cells(kTrail, static_cast<int>(kSteps.values.size()));
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const StepTexts& texts = kSteps.values[index];
        // In the Fade step, for example, present is 2: View and Arrange get a check, Fade keeps
        // its eye and is drawn in kSodium, and Rotate keeps its own icon in kSteel.
        trail_.add<ui::Tag>("", ui::TagSpec{boxes[index], texts.title, index < present ? "check" : texts.icon,
                                            index == present ? ui::kSodium : ui::kSteel});
    }
}

void StepGuide::askForPicture() {
    hint_.setText("No picture yet. Press Next to choose one.");
}

}  // namespace shop
