/*
 * Ties an amount to its currency, so that 5 dollars and 5 coins do not compare equal.
 */
#pragma once

namespace career {

enum class Currency { Cash, Coins };

/// What something costs or pays.
struct Price {
    double amount = 0;
    Currency currency = Currency::Cash;

    bool operator==(const Price&) const = default;
};

constexpr Price dollars(double amount) {
    return {amount, Currency::Cash};
}
constexpr Price coins(double amount) {
    return {amount, Currency::Coins};
}

}  // namespace career
