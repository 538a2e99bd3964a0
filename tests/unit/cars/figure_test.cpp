/*
 * Checks how drawn people follow the looks given to them, by rendering parts of a figure to
 * pictures or by reading frames and colours from its node tree. A looks record goes in through the
 * constructor or through dress, and the outcome is read back from child nodes. Pictures are
 * compared with each other, never with stored images, so a redrawn figure needs no new reference
 * files.
 */
#include "cars/figures/figure.h"

#include <gtest/gtest.h>

#include "cars/figures/wardrobe.h"
#include "stage/capture.h"

namespace cars {
namespace {

using career::Feature;
using career::Gender;
using career::Looks;
using career::View;

// The box and scale are the same for whatever is drawn, so two pictures are equal only if shape,
// place and colour all agree.
QImage pictureOf(const stage::Node& figure) {
    return stage::capture(figure, Figure::kBox, 0.5);
}

// A style whose group is missing or misspelt in a drawing would look like "none", or like nothing at all.
TEST(Figure, EveryVariantLooksDifferentWhereverItsFeatureShows) {
    for (const View view : career::kViews) {
        for (const Gender gender : {Gender::Male, Gender::Female}) {
            for (const Feature feature : career::kFeatures) {
                SeatedFigure figure(view);
                Looks looks{.gender = gender};
                std::vector<QImage> seen;
                for (int variant = 1; variant <= variantCount(feature); ++variant) {
                    looks.variants[feature] = variant;
                    figure.dress(looks);
                    const stage::Node* child = figure.find(career::kFeatureChildren[feature]);
                    // Where the view or gender has no child for a feature, there is nothing to
                    // compare, and the other variants would not find one either.
                    if (!child) break;
                    SCOPED_TRACE(std::string(career::kViewNames[view]) + ' ' + std::string(styleOf(looks, feature)));
                    EXPECT_EQ(child->bounds().isEmpty(), styleOf(looks, feature) == "none");
                    const QImage picture = pictureOf(*child);
                    // The list holds the earlier variants of this one feature in this view and
                    // gender, so a variant has to differ from all of them and not just from its
                    // neighbour.
                    EXPECT_EQ(std::ranges::count(seen, picture), 0);
                    seen.push_back(picture);
                }
            }
        }
    }
}

TEST(Figure, DressingAgainLeavesNothingOfThePersonBefore) {
    Looks before{.variants = career::PerFeature<int>::filled(5)};
    before.choose(career::Palette::Skin, 2);
    before.choose(career::Palette::Hair, 0);
    for (const Gender gender : {Gender::Male, Gender::Female}) {
        Looks after{.gender = gender};
        after.variants[Feature::Hair] = 5;
        Bust bust("", before);
        // The bust was built with the earlier person's variants and colours, so whatever dress
        // leaves behind shows up against a bust made afresh.
        bust.dress(after);
        EXPECT_EQ(pictureOf(bust), pictureOf(Bust("", after)));
    }
}

TEST(Figure, TakesItsColoursFromTheLooks) {
    Looks looks{.skin = {{1, 2, 3}, {4, 5, 6}},
                .eyes = {7, 8, 9},
                .eyebrows = {10, 11, 12},
                .hair = {{13, 14, 15}, {16, 17, 18}},
                .beard = {19, 20, 21}};
    const Bust bust("", looks);
    const std::vector<std::tuple<const char*, const char*, int>> layers{
        {"body", "fill", 1},      {"body", "outline", 4}, {"nose", "outline", 4},  {"eyes", "fill", 7},
        {"eyebrows", "fill", 10}, {"hair", "fill", 13},   {"hair", "outline", 16}, {"beard", "fill", 19}};
    // A colour is three consecutive numbers, so its first one identifies it: 16 stands for 16, 17,
    // 18, the outline of the hair. No number occurs twice in the looks, so swapped layers cannot
    // pass.
    for (const auto& [child, layer, red] : layers) {
        EXPECT_EQ(bust[child][layer].colour(), stage::ColourTransform::flat(red, red + 1, red + 2)) << child;
    }
    looks.gender = Gender::Female;
    EXPECT_EQ(Bust("", looks).find("beard"), nullptr);
}

TEST(Figure, AStoredVariantOutOfRangeIsHeldToThoseThereAre) {
    const int last = variantCount(Feature::Hat);
    // A stored -3 shows variant 1, and advancing gives 2 because it counts from the clamped value.
    // From the last variant, or from INT_MAX, advancing stays at the last.
    for (const auto& [stored, shown, next] : {std::tuple{-3, 1, 2}, {last, last, last}, {INT_MAX, last, last}}) {
        Looks looks{.variants = career::PerFeature<int>::filled(stored)};
        EXPECT_EQ(Bust("", looks)["hat"].frame(), shown);
        advanceVariant(looks, Feature::Hat);
        EXPECT_EQ(looks.variants[Feature::Hat], next);
    }
}

}  // namespace
}  // namespace cars
