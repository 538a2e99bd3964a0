#pragma once

#include <array>
#include <span>
#include <string_view>

#include "career/tables/drawing_children.h"

namespace career {

enum class PartCategory {
    Headlights,
    Taillights,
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
    FrontSeats,
    Backseat,
    Rims,
    Tires,
    Calipers,
    Rotors,
    Springs,
    Exhaust,
    RearViewMirror,
    Tint,
    Spoiler,
    Lugs,
    Doors,
    Decals,
};

/// The first variant of every part; variants count from 1, like the frames that show them.
inline constexpr int kStockVariant = 1;

struct PartKind {
    PartCategory category;
    std::string_view key;      ///< ends the names of its buttons: "shop_parts_" + key, "tweak_parts_" + key
    std::string_view label;    ///< its frame in the kind indicators
    std::string_view caption;  ///< what the player reads on a button or a heading
    int price;                 ///< dollars; tires are never charged, they come with rims
    std::string_view phrase;   ///< follows "You have just purchased "
    DrawingChildren children;  ///< the clips whose frame is the variant; "rskirt.exhaust2" may be missing
    std::string_view installPhrase = phrase;  ///< follows "You have just installed "
};

/// Every kind, in the order of `PartCategory`. A holder comes before what it holds: bumper, then exhaust.
inline constexpr std::array<PartKind, 27> kPartKinds{{
    {PartCategory::Headlights,
     "headlights",
     "frame_headlights",
     "HEADLIGHTS",
     300,
     "a new pair of headlights",
     {{"headlights"}, {"headlights"}, {}}},
    {PartCategory::Taillights,
     "taillights",
     "frame_taillights",
     "TAILLIGHTS",
     250,
     "a new pair of taillights",
     {{}, {"taillights"}, {"taillights"}}},
    {PartCategory::FrontBumper,
     "fskirt",
     "frame_fskirt",
     "FRONT BUMPER",
     500,
     "a new front skirt",
     {{"fskirt"}, {"fskirt"}, {}}},
    {PartCategory::SideSkirts, "skirt", "frame_skirt", "SIDE SKIRTS", 250, "a new side skirt", {{}, {"skirt"}, {}}},
    {PartCategory::RearBumper,
     "rskirt",
     "frame_rskirt",
     "REAR BUMPER",
     500,
     "a new rear skirt",
     {{}, {"rskirt"}, {"rskirt"}}},
    {PartCategory::Hood, "hood", "frame_hood", "HOOD", 800, "a new hood", {{"hood"}, {"hood"}, {}}},
    {PartCategory::Fenders, "fenders", "frame_fenders", "FENDERS", 400, "new fenders", {{"fenders"}, {"fenders"}, {}}},
    {PartCategory::Roof, "roof", "frame_roof", "ROOF", 250, "a new roof", {{"roof"}, {"roof"}, {"roof"}}},
    {PartCategory::Trunk, "trunk", "frame_trunk", "TRUNK", 400, "a new trunk", {{}, {"trunk"}, {"trunk"}}},
    {PartCategory::Mirrors,
     "mirrors",
     "frame_mirrors",
     "MIRRORS",
     150,
     "new mirrors",
     {{"mirrors"}, {"mirrors"}, {"mirrors"}}},
    {PartCategory::Handles, "handles", "frame_handles", "HANDLES", 100, "new handles", {{}, {"handles"}, {}}},
    {PartCategory::Antenna,
     "antenna",
     "frame_antenna",
     "ANTENNA",
     75,
     "a new antenna",
     {{"antenna"}, {"antenna"}, {"antenna"}}},
    {PartCategory::Body, "body", "frame_body", "BODY", 300, "a new body modification", {{"body"}, {"body"}, {"body"}}},
    {PartCategory::FrontSeats,
     "fseat",
     "frame_fseat",
     "FRONT SEATS",
     800,
     "new front seats",
     {{"seatsd", "seatsp"}, {"seatsd", "seatsp"}, {"seatsd", "seatsp"}}},
    {PartCategory::Backseat,
     "backseat",
     "frame_backseat",
     "BACKSEAT",
     200,
     "a new backseat",
     {{"backseat"}, {"backseat"}, {"backseat"}}},
    {PartCategory::Rims, "rims", "frame_rims", "RIMS", 1000, "a new set of rims", {{}, {"rimsf", "rimsr"}, {}}},
    {PartCategory::Tires, "tires", "frame_tires", "TIRES", 800, "", {{}, {"tiresf", "tiresr"}, {}}},
    {PartCategory::Calipers,
     "calipers",
     "frame_calipers",
     "CALIPERS",
     1000,
     "new brake calipers",
     {{}, {"calipersf", "calipersr"}, {}}},
    {PartCategory::Rotors, "rotors", "frame_rotors", "ROTORS", 250, "new rotors", {{}, {"rotorsf", "rotorsr"}, {}}},
    {PartCategory::Springs,
     "springs",
     "frame_springs",
     "SPRINGS",
     1200,
     "new springs",
     {{}, {"springsf", "springsr"}, {}},
     "new suspension settings."},
    {PartCategory::Exhaust,
     "exhaust",
     "frame_exhaust",
     "EXHAUST",
     600,
     "a new exhaust system",
     {{}, {"exhaust"}, {"rskirt.exhaust", "rskirt.exhaust2"}}},
    {PartCategory::RearViewMirror,
     "rvm",
     "frame_rvm",
     "MIRROR DECOR",
     50,
     "a new rear view mirror decoration",
     {{"rvm"}, {"rvm"}, {"rvm"}}},
    {PartCategory::Tint, "tint", "frame_tint", "TINT", 100, "new tinted windows", {{"tint"}, {"tint"}, {"tint"}}},
    {PartCategory::Spoiler,
     "spoiler",
     "frame_spoiler",
     "SPOILER",
     300,
     "a new spoiler",
     {{}, {"spoiler"}, {"spoiler"}}},
    {PartCategory::Lugs, "lugs", "frame_lugs", "LUG NUTS", 50, "new lug nuts", {{}, {"rimsf.lugs", "rimsr.lugs"}, {}}},
    {PartCategory::Doors, "doors", "frame_doors", "DOORS", 150, "new doors", {{}, {"doors"}, {}}},
    {PartCategory::Decals, "decals", "frame_decals", "DECALS", 100, "", {}},
}};

/// The 26 kinds that come in variants: all but the decals.
inline constexpr auto kVariantKinds = std::span(kPartKinds).first<indexOf(PartCategory::Decals)>();

template <typename T>
using PerVariantKind = EnumArray<PartCategory, T, kVariantKinds.size()>;

constexpr const PartKind& partKind(PartCategory category) {
    return kPartKinds[indexOf(category)];
}

}  // namespace career
