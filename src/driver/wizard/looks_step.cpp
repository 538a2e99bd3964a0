/*
 * Runs the wizard's appearance steps with one class, driven by the step's row in the table:
 * swatches if it has them, then style buttons, or a close-up of the eyes if it has no style
 * changes. Each press changes the shared draft first and then calls `showDriver`, which refreshes
 * all the views that depend on it. The portrait is made before the panel, and the constructor ends
 * with the same refresh.
 */
#include "driver/wizard/looks_step.h"

#include "cars/figures/wardrobe.h"
#include "ui/button_grid.h"
#include "ui/heading.h"
#include "ui/swatch.h"

namespace driver {
namespace {

// In the panel's coordinates.
constexpr QRectF kUpperSection{24, 56, 440, 24};
constexpr QRectF kSwatchesBox{34, 94, 420, 88};
constexpr QRectF kLowerSection{24, 210, 440, 24};
constexpr QRectF kSingleStyleBox{38, 248, 412, 164};
constexpr QRectF kEyesBox{26, 246, 436, 200};
constexpr QRectF kAllStylesBox{30, 56, 428, 368};
constexpr QRectF kHintBox{24, 432, 440, 28};

constexpr QRectF kEyesDetail{-96, -46, 184, 84};

}  // namespace

LooksStep::LooksStep(shell::GameRoot& root) : WizardScreen(root), character_(addPortrait("character")) {
    // `step()` returns a new value, so this copy must outlive the building below. The listeners
    // outlive it and therefore capture the palette or feature by value.
    const Step offer = step();
    ui::Panel& panel = addPanel();
    if (offer.swatches) {
        addSwatches(panel, *offer.swatches);
        // With swatches there is room for one section below them, headed by the first change's
        // caption.
        ui::addSection(panel, kLowerSection, offer.changes.empty() ? "Close-up" : offer.changes.front().caption);
    }
    if (offer.changes.empty()) {
        eyes_ = &panel.add<CloseUp>(kEyesBox, kEyesDetail);
    } else {
        addStyleButtons(panel, offer.changes, offer.swatches ? kSingleStyleBox : kAllStylesBox);
    }
    // The style buttons have no texts or preview looks until this call.
    showDriver();
}

void LooksStep::addSwatches(ui::Panel& panel, const SwatchRow& row) {
    ui::addSection(panel, kUpperSection, row.caption);
    auto& swatches = panel.add<ui::Choice>("");
    const std::vector<QRectF> boxes = ui::cells(kSwatchesBox, career::kSwatchCount, 0, 16);
    for (std::size_t swatch = 0; swatch < career::kSwatchCount; ++swatch) {
        const QColor colour = career::kCharacterPalette[row.palette][swatch].fill.toColor();
        // Names count from 1 while indices count from 0: swatch 0 of the skin row is "skin_1".
        swatches.addOption<ui::Swatch>(std::string(row.stem) + std::to_string(swatch + 1),
                                       ui::SwatchSpec{boxes[swatch], colour});
    }
    // A palette without a choice leaves all the swatches unmarked. Marking comes before the
    // listener is attached, so opening the step neither plays the sound nor writes to the draft.
    if (const auto chosen = driver_.chosen(row.palette)) swatches.choose(static_cast<int>(*chosen));
    swatches.picked.listen([this, palette = row.palette](int swatch) {
        root_.play(shell::Sound::Select);
        driver_.choose(palette, static_cast<std::size_t>(swatch));
        showDriver();
    });
}

void LooksStep::addStyleButtons(ui::Panel& panel, const std::vector<StyleChange>& changes, const QRectF& area) {
    const std::vector<QRectF> boxes = ui::cells(area, static_cast<int>(changes.size()), 1);
    for (std::size_t index = 0; index < changes.size(); ++index) {
        auto& button = panel.add<StyleButton>(changes[index], boxes[index]);
        button.onPress([this, feature = changes[index].feature] {
            root_.play(shell::Sound::Select);
            // Changes the draft in place; the refresh after it moves the button on to the variant
            // that follows.
            cars::advanceVariant(driver_, feature);
            showDriver();
        });
        styleButtons_.push_back(&button);
    }
    panel.add<stage::Text>("", kHintBox, ui::bodyStyle(17, ui::kMist).centred(),
                           "Styles only go forward, so stop at one you like.");
}

void LooksStep::showDriver() {
    character_.dress(driver_);
    // `eyes_` stays null on steps that have style buttons.
    if (eyes_) eyes_->dress(driver_);
    for (StyleButton* button : styleButtons_) button->showNextFor(driver_);
}

}  // namespace driver
