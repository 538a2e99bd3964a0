#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <QString>

#include "career/enum_array.h"
#include "career/rgb.h"

namespace career {

enum class Gender { Male, Female };

/// The features of a figure that come in variants.
enum class Feature { Eyebrows, Hair, Beard, Mouth, Glasses, Shirt, Hat, Accessory };
inline constexpr std::array kFeatures{Feature::Eyebrows, Feature::Hair,  Feature::Beard, Feature::Mouth,
                                      Feature::Glasses,  Feature::Shirt, Feature::Hat,   Feature::Accessory};

template <typename T>
using PerFeature = EnumArray<Feature, T, kFeatures.size()>;

/// The child of a figure that shows each feature.
inline constexpr PerFeature<std::string_view> kFeatureChildren{
    {"eyebrows", "hair", "beard", "mouth", "glasses", "shirt", "hat", "acc"}};

/// What can be coloured on a figure, each from four swatches.
enum class Palette { Skin, Eyes, Eyebrows, Hair, Beard };

/// Only skin and hair have an outline.
struct Swatch {
    Rgb fill;
    Rgb outline;

    bool operator==(const Swatch&) const = default;
};

inline constexpr std::size_t kSwatchCount = 4;
using Swatches = std::array<Swatch, kSwatchCount>;

inline constexpr Swatches kFacialHairSwatches{{{{203, 169, 35}}, {{153, 51, 0}}, {{44, 25, 6}}, {{0, 0, 0}}}};
inline constexpr EnumArray<Palette, Swatches, 5> kCharacterPalette{{
    Swatches{{{{254, 229, 229}, {243, 211, 214}},
              {{255, 204, 153}, {233, 188, 143}},
              {{149, 104, 59}, {126, 88, 50}},
              {{44, 25, 6}, {30, 17, 5}}}},
    Swatches{{{{40, 210, 49}}, {{0, 102, 204}}, {{44, 25, 6}}, {{0, 0, 0}}}},
    kFacialHairSwatches,
    Swatches{{{{203, 169, 35}, {159, 131, 21}},
              {{153, 51, 0}, {119, 41, 3}},
              {{44, 25, 6}, {30, 17, 3}},
              {{35, 35, 35}, {0, 0, 0}}}},
    kFacialHairSwatches,
}};

/// One person: the driver or the passenger.
struct Looks {
    QString name;
    Gender gender = Gender::Male;
    Swatch skin = kCharacterPalette[Palette::Skin].front();
    Rgb eyes = kCharacterPalette[Palette::Eyes].front().fill;
    Rgb eyebrows = kFacialHairSwatches.back().fill;
    Swatch hair = kCharacterPalette[Palette::Hair].back();
    Rgb beard = kFacialHairSwatches.back().fill;            ///< kept, but not drawn, on a woman
    PerFeature<int> variants = PerFeature<int>::filled(1);  ///< frames, from 1
    std::optional<std::size_t> skinSwatch = 0;
    std::optional<std::size_t> eyeSwatch = 0;

    /// Takes the colours of a swatch, counted from 0.
    void choose(Palette palette, std::size_t swatch);
    /// The swatch to mark; none for a colour that is not on the palette.
    std::optional<std::size_t> chosen(Palette palette) const;
    bool operator==(const Looks&) const = default;
};

/// The passenger as the editor first shows them.
Looks defaultPassenger();

struct CharacterRecord {
    Looks driver;
    std::optional<Looks> passenger;
    bool passengerInCar = false;

    /// The passenger, if there is one and they ride along.
    const Looks* seatedPassenger() const { return passenger && passengerInCar ? &*passenger : nullptr; }
    bool operator==(const CharacterRecord&) const = default;
};

}  // namespace career
