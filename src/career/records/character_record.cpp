/*
 * Puts palette colours on a person and finds the swatch to mark again. Skin and eyes remember the
 * number of their swatch, while eyebrows, hair and beard are recognised by their colour.
 */
#include "career/records/character_record.h"

namespace career {
namespace {

std::optional<std::size_t> swatchOf(Palette palette, Rgb colour) {
    for (std::size_t swatch = 0; swatch < kSwatchCount; ++swatch) {
        // Red alone tells a palette's own swatches apart: hair, for one, has 203, 153, 44 and 35.
        // A new swatch must keep its red unique.
        if (kCharacterPalette[palette][swatch].fill.red == colour.red) return swatch;
    }
    return std::nullopt;
}

}  // namespace

void Looks::choose(Palette palette, std::size_t swatch) {
    // `at` throws for a swatch of 4 or more before any field is touched.
    const Swatch& colours = kCharacterPalette[palette].at(swatch);
    switch (palette) {
        case Palette::Skin:
            skin = colours;
            skinSwatch = swatch;
            break;
        case Palette::Eyes:
            eyes = colours.fill;
            eyeSwatch = swatch;
            break;
        case Palette::Eyebrows: eyebrows = colours.fill; break;
        case Palette::Hair: hair = colours; break;
        case Palette::Beard: beard = colours.fill; break;
    }
}

std::optional<std::size_t> Looks::chosen(Palette palette) const {
    switch (palette) {
        case Palette::Skin: return skinSwatch;
        case Palette::Eyes: return eyeSwatch;
        case Palette::Eyebrows: return swatchOf(palette, eyebrows);
        case Palette::Hair: return swatchOf(palette, hair.fill);
        case Palette::Beard: return swatchOf(palette, beard);
    }
    return std::nullopt;
}

Looks defaultPassenger() {
    return {.name = "passenger"};
}

}  // namespace career
