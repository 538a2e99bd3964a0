#pragma once

#include <vector>

#include "career/records/character_record.h"
#include "shell/screen_id.h"

namespace driver {

/// Four swatches, named `stem` + "1" to "4".
struct SwatchRow {
    career::Palette palette;
    std::string_view stem;
    const char* caption;
};

/// A button that moves a feature on to its next variant.
struct StyleChange {
    career::Feature feature;
    std::string_view button;
    const char* caption;
};

struct Step {
    shell::ScreenId screen;
    const char* title;
    const char* icon;
    std::optional<SwatchRow> swatches;
    std::vector<StyleChange> changes;
};

/// The steps that a driver of that gender passes, in order.
std::vector<Step> stepsFor(career::Gender gender);

}  // namespace driver
