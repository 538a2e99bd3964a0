#pragma once

#include "career/records/character_record.h"

namespace driver {

/// One tile of the editor.
struct Category {
    const char* button;
    const char* caption;
    const char* icon;
    std::optional<career::Feature> feature;  ///< what a press moves on
    std::optional<career::Palette> palette;  ///< what the swatches colour
};

/// Row by row. The editor starts on the first.
inline constexpr std::array kCategories{
    Category{"editor_skin", "Skin", "skin", {}, career::Palette::Skin},
    Category{"editor_eyebrows", "Eyebrows", "eyebrows", career::Feature::Eyebrows, career::Palette::Eyebrows},
    Category{"editor_hair", "Hair", "hair", career::Feature::Hair, career::Palette::Hair},
    Category{"editor_mouth", "Mouth", "mouth", career::Feature::Mouth, {}},
    Category{"editor_hats", "Hats", "hat", career::Feature::Hat, {}},
    Category{"editor_glasses", "Glasses", "glasses", career::Feature::Glasses, {}},
    Category{"editor_acc", "Accessories", "accessory", career::Feature::Accessory, {}},
    Category{"editor_shirts", "Shirts", "shirt", career::Feature::Shirt, {}},
    // Last, so that it leaves no hole where it is hidden.
    Category{"editor_facialhair", "Facial hair", "beard", career::Feature::Beard, career::Palette::Beard},
};

}  // namespace driver
