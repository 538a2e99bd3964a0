/*
 * Picks a label's kind of money: Coins for coins, Cash for any other currency.
 */
#pragma once

#include "career/price.h"
#include "ui/price_label.h"

namespace shell {

inline ui::Money moneyOf(career::Price price) {
    return price.currency == career::Currency::Coins ? ui::Money::Coins : ui::Money::Cash;
}

}  // namespace shell
