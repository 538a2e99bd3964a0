/*
 * Builds three menus as lists of rows, filled when their screens are constructed. Two tables feed
 * them: the regions give the dealer rows, and the homes give both the rows for sale and the
 * player's own. Each helper returns a finished spec, which a constructor hands to the base class.
 */
#include "dealership/menus.h"

#include "career/numbers.h"
#include "dealership/home_screens.h"
#include "dealership/showroom/regions.h"

namespace dealership {
namespace {

shell::MenuSpec regionMenu() {
    shell::MenuSpec menu{.name = "dealership_menu", .title = "Dealership", .indicator = kDealerIndicator};
    for (const Region& region : kRegions) {
        const std::string key(career::showroom(region.dealer).key);
        menu.rows.push_back({{"dealership_" + key, region.title, key}, region.screen, region.mark});
    }
    return menu;
}

// The suffix keeps a home's row among the owned ones apart from its row among those for sale,
// since both names start with the same key.
shell::MenuRow homeRow(const career::Home& home, const std::string& suffix, shell::ScreenId screen) {
    return {
        {std::string(home.key) + suffix, career::toText(home.name), home.key}, screen, kHomeScreens[home.kind].mark};
}

shell::MenuSpec realEstateMenu() {
    shell::MenuSpec menu{
        .name = "shop_realestate", .title = "Real estate", .indicator = kRealEstateIndicator, .accent = ui::kCash};
    for (const career::Home& home : career::kHomes) {
        menu.rows.push_back(homeRow(home, "", kHomeScreens[home.kind].forSale));
    }
    return menu;
}

shell::MenuSpec homeMenu(const career::SavedGame& game) {
    shell::MenuSpec menu{.name = "home_menu", .title = "Home", .indicator = kHomeIndicator, .accent = ui::kIon};
    for (const career::Home& home : career::kHomes) {
        // Ownership is read once, while the rows are built. If no home is owned, the menu gets no
        // rows.
        if (game.homesOwned[home.kind]) menu.rows.push_back(homeRow(home, "_owned", kHomeScreens[home.kind].parking));
    }
    return menu;
}

}  // namespace

RegionMenu::RegionMenu(shell::GameRoot& root) : MenuScreen(root, regionMenu()) {}

RealEstateMenu::RealEstateMenu(shell::GameRoot& root) : MenuScreen(root, realEstateMenu()) {}

HomeMenu::HomeMenu(shell::GameRoot& root) : MenuScreen(root, homeMenu(shell::sessionOf(root).career())) {}

}  // namespace dealership
