/*
 * Turns a fixed table of named colours into swatches, one of which can be picked. A swatch's index
 * is its row in the table, which is how a pick becomes the colour sent by `colourPicked` and how
 * `mark` gets from a colour back to its swatch.
 */
#include "dealership/colour_choice.h"

#include "ui/button_grid.h"
#include "ui/swatch.h"

namespace dealership {
namespace {

struct BodyColour {
    std::string_view name;
    career::Rgb rgb;
};

constexpr std::array<BodyColour, 8> kBodyColours{{
    {"red", {204, 0, 0}},
    {"blue", {0, 0, 205}},
    {"white", {255, 255, 255}},
    {"green", {0, 153, 0}},
    {"black", {23, 23, 23}},
    {"orange", {255, 102, 0}},
    {"brown", {102, 51, 0}},
    {"purple", {51, 51, 102}},
}};

}  // namespace

ColourChoice::ColourChoice(const std::string& prefix, const QRectF& box, int columns) {
    const auto cell = ui::cells(box, kBodyColours.size(), columns, 12);
    for (std::size_t index = 0; const BodyColour& colour : kBodyColours) {
        addOption<ui::Swatch>(prefix + std::string(colour.name),
                              ui::SwatchSpec{cell.at(index++), colour.rgb.toColor()});
    }
    picked.listen([this](int index) { colourPicked(kBodyColours.at(static_cast<std::size_t>(index)).rgb); });
}

void ColourChoice::mark(std::optional<career::Rgb> colour) {
    // An empty optional equals no colour, so it runs to the end of the table and clears the mark,
    // as a colour outside the table does.
    const auto* found =
        std::ranges::find_if(kBodyColours, [colour](const BodyColour& own) { return own.rgb == colour; });
    choose(found == kBodyColours.end() ? kNone : static_cast<int>(found - kBodyColours.begin()));
}

}  // namespace dealership
