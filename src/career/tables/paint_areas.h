/*
 * Describes what can be painted on a car, how the colour is applied, what it costs and where the
 * area stands in the paint shop and in tweak mode. The main table is in the order of
 * PaintCategory, which lets paintArea() find an entry by index; the two display orders are sorted
 * from it at compile time. Most areas borrow their children from the part of the same name in
 * part_kinds.h, so paint and part refer to the same clips. The full spray has no children and
 * works through covers().
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "career/rgb.h"
#include "career/tables/part_kinds.h"

namespace career {

// Numbered differently from PartCategory, so the two cannot be cast to each other: Tint is 0 here
// and 22 there. FullSpray must stay last, because kColouredAreas takes the entries before it.
enum class PaintCategory {
    Tint,
    Glow,
    Springs,
    Calipers,
    FrontSeats,
    Backseat,
    FrontBumper,
    SideSkirts,
    RearBumper,
    Hood,
    Fenders,
    Roof,
    Trunk,
    Mirrors,
    Handles,
    Antenna,
    Body,
    Spoiler,
    Lugs,
    Doors,
    FullSpray,
};

/// How an area takes its colour.
enum class Coat {
    Overlay,   ///< as a whole, keeping its opacity
    Panel,     ///< on its `fill`, and darker on its `outline`
    Bodywork,  ///< a panel that takes the body colour and carries decals
};

/// How much darker than its fill a panel's outline is, on every channel.
inline constexpr int kCareerOutlineShade = 50;
// On a channel of 204 this gives an outline of 174, where the career shade gives 154.
inline constexpr int kTweakOutlineShade = 30;

// The stock colour of all areas with the Bodywork coat, the full spray included; the other areas
// name their own.
inline constexpr Rgb kStockRed{204, 0, 0};

struct PaintArea {
    PaintCategory category;
    Coat coat;
    std::string_view key;  ///< its button is "shop_paint_" + key, its frame label "frame_" + key
    std::string_view title;
    int shopFrame;            ///< its place in the paint shop, from 1
    // Both kinds of place run without gaps or repeats: 1 to 21 in the shop, 0 to 20 here. The full
    // spray is first in both although it is last in the table.
    int tweakIndex;           ///< its place in tweak mode's pager, from 0
    int price;                ///< dollars
    std::string_view phrase;  ///< begins the alert of a purchase
    Rgb stock;
    DrawingChildren children;  ///< none for the full spray, which `covers` other areas

    /// Whether painting this area paints `other`.
    constexpr bool covers(const PaintArea& other) const {
        // The full spray goes by coat, so it takes 13 coloured areas, such as bumpers, hood,
        // spoiler and doors, and leaves out tint, glow, springs, calipers, seats and lug nuts. It
        // also covers itself, as its own coat is Bodywork; a loop over kColouredAreas does not
        // meet that case. Any other area covers just itself.
        return category == PaintCategory::FullSpray ? other.coat == Coat::Bodywork : other.category == category;
    }
};

/// Every area, in the order of `PaintCategory`.
inline constexpr std::array<PaintArea, 21> kPaintAreas{{
    {PaintCategory::Tint,
     Coat::Overlay,
     "tint",
     "TINT",
     17,
     1,
     50,
     "You have just tinted your windows",
     {0, 0, 0},
     partKind(PartCategory::Tint).children},
    {PaintCategory::Glow,
     Coat::Overlay,
     "glow",
     "UNDERGLOWS",
     21,
     2,
     50,
     "You have just changed the colour of your underglows",
     {0, 0, 0},
     {{"glow"}, {"glow"}, {"glow"}}},
    {PaintCategory::Springs,
     Coat::Panel,
     "springs",
     "SPRINGS",
     16,
     17,
     100,
     "You have just painted the springs",
     {0, 0, 0},
     partKind(PartCategory::Springs).children},
    {PaintCategory::Calipers,
     Coat::Panel,
     "calipers",
     "CALIPERS",
     15,
     3,
     100,
     "You have just painted the brake calipers",
     {101, 63, 1},
     partKind(PartCategory::Calipers).children},
    {PaintCategory::FrontSeats,
     Coat::Panel,
     "fseat",
     "FRONT SEATS",
     13,
     4,
     300,
     "You have just re-upholstered the front seats",
     {102, 102, 102},
     partKind(PartCategory::FrontSeats).children},
    {PaintCategory::Backseat,
     Coat::Panel,
     "backseat",
     "BACKSEAT",
     14,
     5,
     300,
     "You have just re-upholstered the backseat",
     {102, 102, 102},
     partKind(PartCategory::Backseat).children},
    {PaintCategory::FrontBumper, Coat::Bodywork, "fskirt", "FRONT BUMPER", 2, 6, 200,
     "You have just painted the front bumper", kStockRed, partKind(PartCategory::FrontBumper).children},
    {PaintCategory::SideSkirts, Coat::Bodywork, "skirt", "SIDE SKIRT", 3, 7, 150,
     "You have just painted the side skirts", kStockRed, partKind(PartCategory::SideSkirts).children},
    {PaintCategory::RearBumper, Coat::Bodywork, "rskirt", "REAR BUMPER", 4, 8, 200,
     "You have just painted the rear bumper", kStockRed, partKind(PartCategory::RearBumper).children},
    {PaintCategory::Hood, Coat::Bodywork, "hood", "HOOD", 5, 9, 200, "You have just painted the hood", kStockRed,
     partKind(PartCategory::Hood).children},
    {PaintCategory::Fenders, Coat::Bodywork, "fenders", "FENDERS", 6, 10, 200, "You have just painted the fenders",
     kStockRed, partKind(PartCategory::Fenders).children},
    {PaintCategory::Roof, Coat::Bodywork, "roof", "ROOF", 7, 11, 150, "You have just painted the roof", kStockRed,
     partKind(PartCategory::Roof).children},
    {PaintCategory::Trunk, Coat::Bodywork, "trunk", "TRUNK", 8, 12, 150, "You have just painted the trunk", kStockRed,
     partKind(PartCategory::Trunk).children},
    {PaintCategory::Mirrors, Coat::Bodywork, "mirrors", "MIRRORS", 9, 13, 100, "You have just painted the mirrors",
     kStockRed, partKind(PartCategory::Mirrors).children},
    {PaintCategory::Handles, Coat::Bodywork, "handles", "HANDLES", 10, 14, 100,
     "You have just painted the door handles", kStockRed, partKind(PartCategory::Handles).children},
    {PaintCategory::Antenna, Coat::Bodywork, "antenna", "ANTENNA", 11, 15, 50, "You have just painted the antenna",
     kStockRed, partKind(PartCategory::Antenna).children},
    {PaintCategory::Body, Coat::Bodywork, "body", "BODY PANELS", 12, 16, 400, "You have just painted the body panels",
     kStockRed, partKind(PartCategory::Body).children},
    {PaintCategory::Spoiler, Coat::Bodywork, "spoiler", "SPOILER", 18, 18, 150, "You have just painted the spoiler",
     kStockRed, partKind(PartCategory::Spoiler).children},
    {PaintCategory::Lugs,
     Coat::Panel,
     "lugs",
     "LUG NUTS",
     19,
     19,
     25,
     "You have just painted the lug nuts",
     {194, 194, 194},
     partKind(PartCategory::Lugs).children},
    {PaintCategory::Doors, Coat::Bodywork, "doors", "DOORS", 20, 20, 200, "You have just painted the doors", kStockRed,
     partKind(PartCategory::Doors).children},
    {PaintCategory::FullSpray,
     Coat::Bodywork,
     "full",
     "FULL SPRAY",
     1,
     0,
     2500,
     "You have just painted the whole car",
     kStockRed,
     {}},
}};

/// The 20 areas with a colour of their own: all but the full spray.
inline constexpr auto kColouredAreas = std::span(kPaintAreas).first<indexOf(PaintCategory::FullSpray)>();

// Picks by position without comparing the category, so an entry out of enum order would be handed
// out for another area.
constexpr const PaintArea& paintArea(PaintCategory category) {
    return kPaintAreas[indexOf(category)];
}

// Copies the categories and sorts them by the given member, which it looks up through paintArea().
// The sort is not stable, which does not matter while the places are distinct. With tweakIndex the
// result starts with FullSpray, Tint, Glow and Calipers, for 0, 1, 2 and 3.
constexpr auto paintAreasBy(int PaintArea::*place) {
    std::array<PaintCategory, kPaintAreas.size()> order{};
    std::ranges::transform(kPaintAreas, order.begin(), &PaintArea::category);
    std::ranges::sort(order, {}, [place](PaintCategory category) { return paintArea(category).*place; });
    return order;
}

// Shop frames count from 1, so the area of frame f is at f - 1: the front bumper, frame 2, is at
// index 1.
inline constexpr auto kShopPaintOrder = paintAreasBy(&PaintArea::shopFrame);
// Here the index is tweakIndex itself: springs, with 17, come between the body panels and the
// spoiler.
inline constexpr auto kTweakPaintOrder = paintAreasBy(&PaintArea::tweakIndex);

}  // namespace career
