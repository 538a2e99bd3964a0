#pragma once

#include "shell/menu_screen.h"

namespace shell {

inline const Mark kPremiumCarsMark{"current_purchases", 4};
inline const Mark kExchangeMark{"current_purchases", 5};

/// The way to what coins buy, and to more coins.
class PurchasesScreen : public MenuScreen {
public:
    explicit PurchasesScreen(GameRoot& root);
};

}  // namespace shell
