/*
 * Shows the category tiles and the details of the chosen one, and reports presses by signal
 * without changing any looks itself. The controls are made once in the constructor; after that,
 * showLooks sets their marks, visibility and contents from what it is given. The hint and the
 * swatches share one box, so whether the category has a palette decides which of them is seen.
 */
#include "driver/editor/looks_panel.h"

#include "driver/style_gauge.h"
#include "ui/button_grid.h"
#include "ui/heading.h"

namespace driver {
namespace {

constexpr QRectF kPanelBox{448, 122, 488, 376};
// In the panel's coordinates.
constexpr QRectF kTilesBox{30, 20, 429, 260};
constexpr QLineF kRule{20, 294, 468, 294};
constexpr QRectF kCaptionBox{24, 304, 128, 18};
constexpr QRectF kStyleBox{24, 322, 128, 36};
constexpr QRectF kGaugeBox{24, 362, 122, 7};
constexpr QRectF kSwatchesBox{170, 312, 290, 52};

}  // namespace

LooksPanel::LooksPanel()
    : Panel("", {.box = kPanelBox}),
      caption_(&add<stage::Text>("", kCaptionBox, ui::captionStyle())),
      style_(&add<stage::Text>("editor_style", kStyleBox, ui::headingStyle())),
      gauge_(&add()),
      hint_(&add<stage::Text>("", kSwatchesBox, ui::bodyStyle(17, ui::kMist).wrapped(),
                              "Tap again for the next style. The tab above undoes unsaved changes.")) {
    ui::addRule(*this, kRule);
    const std::vector<QRectF> tiles = ui::cells(kTilesBox, kCategories.size(), 3, 13);
    for (std::size_t index = 0; index < kCategories.size(); ++index) {
        const Category& category = kCategories[index];
        tiles_[index] = &add<MarkedButton>(
            category.button,
            ui::ButtonSpec{
                .box = tiles[index], .text = category.caption, .icon = category.icon, .layout = ui::Layout::Tile});
        // The handler keeps a reference to the table's entry, which outlives the panel. The
        // listener thus receives the entry itself, as the comparison by address in showLooks
        // needs.
        tiles_[index]->onPress([this, &category] { categoryPressed(category); });
    }
    const std::vector<QRectF> swatches = ui::cells(kSwatchesBox, career::kSwatchCount, 0, 12);
    for (std::size_t entry = 0; entry < career::kSwatchCount; ++entry) {
        swatches_[entry] = &add<PaletteSwatch>(entry, swatches[entry]);
        swatches_[entry]->onPress([this, entry] { swatchPressed(entry); });
    }
}

void LooksPanel::showLooks(const career::Looks& looks, const Category& chosen) {
    for (std::size_t index = 0; index < kCategories.size(); ++index) {
        const Category& category = kCategories[index];
        // Compared by address, so `chosen` must be an entry of kCategories; an equal copy would
        // leave all tiles unmarked.
        tiles_[index]->mark(&category == &chosen);
        // Only the beard tile depends on the gender. Skin has no feature, which counts as
        // different from Beard, so its tile stays visible.
        tiles_[index]->setVisible(category.feature != career::Feature::Beard || looks.gender == career::Gender::Male);
    }
    caption_->setText(chosen.caption);
    // Skin has no styles to name or measure, so it reads "Tone" and its gauge gets no picture.
    style_->setText(chosen.feature ? styleName(looks, *chosen.feature) : "Tone");
    gauge_->setPicture(chosen.feature ? styleGauge(kGaugeBox, looks, *chosen.feature) : nullptr);
    editorUpdateColours(looks, chosen.palette);
}

void LooksPanel::editorUpdateColours(const career::Looks& looks, std::optional<career::Palette> palette) {
    hint_->setVisible(!palette);
    for (std::size_t entry = 0; entry < career::kSwatchCount; ++entry) {
        PaletteSwatch& swatch = *swatches_[entry];
        swatch.setVisible(palette.has_value());
        // Eyebrows, hair and beard all use the hair frame. An absent palette does too, but its
        // swatches are hidden.
        swatch.gotoFrame(palette == career::Palette::Skin ? PaletteSwatch::kSkinFrame : PaletteSwatch::kHairFrame);
        // The first test keeps an absent palette from being read, and leaves the swatch unmarked.
        swatch.mark(palette && looks.chosen(*palette) == entry);
    }
}

}  // namespace driver
