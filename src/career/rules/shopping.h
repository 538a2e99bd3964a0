#pragma once

#include "career/session.h"
#include "career/tables/paint_areas.h"

/// What the shops sell for the driven car, and fuel. Each purchase checks, acts, charges and saves, and gives whether
/// it did; while no car is driven, nothing is sold for one.
namespace career {

bool buyPaint(Session& session, PaintCategory category, Rgb colour);

/// One kind of part as the shop's preview shows it.
struct PartOrder {
    PartCategory kind;
    int variant = kStockVariant;
    RimSet wheels;                          ///< read for rims only
    double tintAlpha = kStockOverlayAlpha;  ///< read for the tint only
};

enum class Offer {
    ForSale,
    Owned,
    WithRims,  ///< tires, which are not sold alone
};

/// Rims and tint are always for sale.
Offer offerOf(const PurchasedParts& parts, const PartOrder& order);
/// Needs more cash than the price, and refuses without a word. Only the tint's darkness takes effect before it is
/// installed.
bool buyPart(Session& session, const PartOrder& order);

/// Needs more cash than the price.
bool buyDecal(Session& session, DecalRecord decal);

/// One beat of the pump: a unit for a coin. It also tells the player when the tank is full.
bool buyFuelUnit(Session& session);

}  // namespace career
