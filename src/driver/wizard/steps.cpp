/*
 * Holds the table that drives the wizard: which screens there are, in what order, and which
 * controls each offers.
 */
#include "driver/wizard/steps.h"

namespace driver {

std::vector<Step> stepsFor(career::Gender gender) {
    using career::Feature;
    using career::Palette;
    using enum shell::ScreenId;
    // The order here is the order of play. Eyes lists no changes, so it has no style buttons, and
    // the empty braces in Clothing mean no swatches.
    std::vector<Step> steps{
        {CreateGender, "Gender", "steering"},
        {CreateName, "Name", "pencil"},
        {CreateSkin,
         "Skin and mouth",
         "skin",
         {{Palette::Skin, "skin_", "Skin tone"}},
         {{Feature::Mouth, "change_mouth", "Mouth"}}},
        {CreateEyes, "Eyes", "eye", {{Palette::Eyes, "eye_", "Eye colour"}}},
        {CreateEyebrows,
         "Eyebrows",
         "eyebrows",
         {{Palette::Eyebrows, "eyebrow_", "Colour"}},
         {{Feature::Eyebrows, "change_eyebrow", "Shape"}}},
        {CreateHair,
         "Hair",
         "hair",
         {{Palette::Hair, "hair_", "Colour"}},
         {{Feature::Hair, "change_hair", "Hairstyle"}}},
        {CreateFacialHair,
         "Facial hair",
         "beard",
         {{Palette::Beard, "beard_", "Colour"}},
         {{Feature::Beard, "change_beard", "Style"}}},
        {CreateClothing,
         "Clothing",
         "shirt",
         {},
         {{Feature::Glasses, "change_glasses", "Glasses"},
          {Feature::Shirt, "change_shirt", "Shirt"},
          {Feature::Hat, "change_hat", "Hat"},
          {Feature::Accessory, "change_acc", "Accessory"}}},
    };
    // Removing a step shifts those after it: Clothing is at index 7 of 8 for a male driver and 6
    // of 7 for a female one. Positions must therefore be worked out from the list for the current
    // gender.
    if (gender == career::Gender::Female) {
        std::erase_if(steps, [](const Step& step) { return step.screen == CreateFacialHair; });
    }
    return steps;
}

}  // namespace driver
