/*
 * Describes the purchases menu as data and leaves the picking and leaving of rows to the base
 * class. It then adds a picture of coins and a hint below the rows.
 */
#include "shell/purchases/purchases_screen.h"

#include "stage/svg.h"

namespace shell {
namespace {

// Beneath the two rows, in the menu's coordinates.
constexpr QPointF kCoins{160, 136};
constexpr double kCoinsScale = 0.92;
constexpr QRectF kBlurb{22, 168, 260, 80};

// Both marks name the same indicator, so one heading serves both rows: premium cars set frame 4,
// the exchange frame 5.
MenuSpec purchasesMenu() {
    return {
        .name = "purchases_menu",
        .title = "Purchases",
        .indicator = kExchangeMark.indicator,
        .rows = {{{"purchases_cars", "Premium cars", "premium"}, ScreenId::PurchasesCars, kPremiumCarsMark.frame},
                 {{"purchases_exchange", "Exchange", "exchange"}, ScreenId::PurchasesExchange, kExchangeMark.frame}},
        .accent = ui::kGold,
    };
}

}  // namespace

PurchasesScreen::PurchasesScreen(GameRoot& root) : MenuScreen(root, purchasesMenu()) {
    // A child of the menu rather than of scene(), so it slides along with the rows.
    menu().addPicture(stage::svg("purchases/coins")).setScale(kCoinsScale).moveTo(kCoins);
    menu().add<stage::Text>("", kBlurb, ui::bodyStyle(19, ui::kMist).centred().wrapped(),
                            "Goals, levels and long jobs pay QV Coins.");
}

}  // namespace shell
