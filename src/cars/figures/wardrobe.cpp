#include "cars/figures/wardrobe.h"

#include <algorithm>

namespace cars {
namespace {

using career::Feature;
using career::Gender;

template <std::size_t N>
using Styles = std::array<std::string_view, N>;

// Saved records hold positions in these lists: add new styles at the end.
constexpr Styles<6> kEyebrows{"natural", "straight", "arched", "bushy", "notched", "fierce"};
constexpr Styles<10> kMaleHair{"quiff", "crop", "spikes",   "curls", "mohawk",
                               "bun",   "bob",  "ponytail", "long",  "parted"};
constexpr Styles<10> kFemaleHair{"long",  "bob",    "curls",  "bun",  "parted",
                                 "quiff", "spikes", "mohawk", "crop", "ponytail"};
constexpr Styles<6> kBeards{"none", "stubble", "moustache", "goatee", "chops", "full"};
constexpr Styles<6> kMouths{"smile", "calm", "laugh", "pout", "cheeky", "smirk"};
constexpr Styles<6> kGlasses{"none", "round", "square", "visor", "shades", "aviators"};
constexpr Styles<7> kShirts{"racing", "tee", "hoodie", "overalls", "varsity", "suit", "leather"};
constexpr Styles<7> kHats{"none", "beanie", "headband", "bandana", "bucket", "cowboy", "cap"};
constexpr Styles<6> kAccessories{"none", "studs", "hoops", "scarf", "chain", "headphones"};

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

int variantOf(const career::Looks& looks, Feature feature) {
    return std::clamp(looks.variants[feature], 1, variantCount(feature));
}

std::string_view styleOf(const career::Looks& looks, Feature feature) {
    return stylesOf(feature, looks.gender)[static_cast<std::size_t>(variantOf(looks, feature) - 1)];
}

void advanceVariant(career::Looks& looks, Feature feature) {
    looks.variants[feature] = std::min(variantOf(looks, feature) + 1, variantCount(feature));
}

bool coversCrown(const career::Looks& looks) {
    const std::string_view hat = styleOf(looks, Feature::Hat);
    return hat != "none" && hat != "headband";
}

}  // namespace cars
