/*
 * Offers the shops as a menu and decides whether a pressed row may be entered. One table holds
 * each row together with the refusal for a player who has no car to drive. The menu is filled from
 * that table in order, and a press finds its entry by row number, so the order in the table is
 * what ties the two together.
 */
#include "shop/shop_menu.h"

namespace shop {
namespace {

using shell::ScreenId;

constexpr int kRealEstateFrame = 5;
constexpr auto kNoCarForParts = "You don't have any vehicle to buy parts for.";

struct Shop {
    shell::MenuRow row;
    const char* withoutCar = nullptr;  ///< the refusal; none where no car is needed
};

const std::vector<Shop>& shops() {
    // Built once, on the first call. Real estate leaves out the refusal, whose pointer then stays
    // null and lets a player without a car in.
    static const std::vector<Shop> all{
        {{{"shop_paint", "Paint", "spray"}, ScreenId::Paint, kPaintMark.frame}, "You don't have a vehicle to paint."},
        {{{"shop_parts", "Parts", "rims"}, ScreenId::Parts, kPartsMark.frame}, kNoCarForParts},
        {{{"shop_engine", "Engine", "engine"}, ScreenId::Engine, kEngineMark.frame}, kNoCarForParts},
        {{{"shop_gas", "Fuel", "fuel"}, ScreenId::Fuel, kFuelMark.frame}, "What do you plan on filling up?"},
        {{{"shop_houses", "Real estate", "home"}, ScreenId::RealEstate, kRealEstateFrame}},
        {{{"shop_decals", "Decals", "decals"}, ScreenId::Decals, kDecalsMark.frame},
         "You don't have any vehicle to buy decals for."},
    };
    return all;
}

shell::MenuSpec shopMenu() {
    shell::MenuSpec spec{.name = "shop_menu", .title = "Shop", .indicator = kPaintMark.indicator};
    for (const Shop& shop : shops()) spec.rows.push_back(shop.row);
    return spec;
}

}  // namespace

ShopMenu::ShopMenu(shell::GameRoot& root) : MenuScreen(root, shopMenu()) {}

void ShopMenu::rowPressed(int row) {
    const Shop& shop = shops().at(static_cast<std::size_t>(row));
    // The shops count on a driven car, which an owner lacks after selling that one.
    const bool driving = career_.user_carCount != 0 && career_.drivenCar();
    if (shop.withoutCar && !driving) return alert(shop.withoutCar);
    // Comes after the check for a car, so a player without one is told about that first, even with
    // a full tank.
    if (shop.row.leadsTo == ScreenId::Fuel && career_.user_fuel == career::kFullTank) {
        return alert("You don't need to fuel up.");
    }
    leaveBy(row);
}

}  // namespace shop
