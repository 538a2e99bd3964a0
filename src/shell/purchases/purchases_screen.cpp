#include "shell/purchases/purchases_screen.h"

namespace shell {
namespace {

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

PurchasesScreen::PurchasesScreen(GameRoot& root) : MenuScreen(root, purchasesMenu()) {}

}  // namespace shell
