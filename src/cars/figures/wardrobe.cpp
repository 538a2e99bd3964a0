#include "cars/figures/wardrobe.h"

#include <algorithm>

namespace cars {
namespace {

using career::Feature;
using career::Gender;

template <std::size_t N>
using Styles = std::array<std::string_view, N>;

// Saved records hold positions in these lists: add new styles at the end.
constexpr Styles<6> kEyebrows{"natural", "straight", "arched", "fierce", "bushy", "notched"};
constexpr Styles<10> kMaleHair{"quiff",  "crop", "parted", "spikes",   "curls",
                               "mohawk", "bun",  "bob",    "ponytail", "long"};
constexpr Styles<10> kFemaleHair{"long",   "bob",   "ponytail", "curls",  "bun",
                                 "parted", "quiff", "spikes",   "mohawk", "crop"};
constexpr Styles<6> kBeards{"none", "stubble", "moustache", "goatee", "chops", "full"};
constexpr Styles<6> kMouths{"smile", "smirk", "calm", "laugh", "pout", "cheeky"};
constexpr Styles<6> kGlasses{"none", "round", "square", "aviators", "shades", "visor"};
constexpr Styles<7> kShirts{"tee", "racing", "hoodie", "leather", "overalls", "varsity", "suit"};
constexpr Styles<7> kHats{"none", "cap", "beanie", "headband", "bandana", "bucket", "cowboy"};
constexpr Styles<6> kAccessories{"none", "studs", "hoops", "chain", "headphones", "scarf"};

}  // namespace

std::span<const std::string_view> stylesOf(Feature feature, Gender gender) {
    switch (feature) {
        case Feature::Eyebrows: return kEyebrows;
        case Feature::Hair: return gender == Gender::Male ? kMaleHair : kFemaleHair;
        case Feature::Beard: return kBeards;
        case Feature::Mouth: return kMouths;
        case Feature::Glasses: return kGlasses;
        case Feature::Shirt: return kShirts;
        case Feature::Hat: return kHats;
        case Feature::Accessory: return kAccessories;
    }
    return {};
}

int variantCount(Feature feature) {
    return static_cast<int>(stylesOf(feature, Gender::Male).size());
}

void advanceVariant(career::Looks& looks, Feature feature) {
    int& variant = looks.variants[feature];
    variant = std::clamp(variant, 1, variantCount(feature) - 1) + 1;
}

bool coversCrown(int hatVariant) {
    const std::string_view hat = kHats.at(static_cast<std::size_t>(hatVariant - 1));
    return hat != "none" && hat != "headband";
}

}  // namespace cars
