#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "career/price.h"
#include "career/rules/goals.h"
#include "career/tables/car_models.h"

namespace career {

/// One car in a showroom. Its figures are the dealer's word: a few differ from `CarData`, which a bought car gets.
struct DealerRow {
    int modelId;
    std::string_view label;  ///< also the name offered for the bought car
    Price price;
    double power;   ///< hp
    double weight;  ///< lb
    double torque;  ///< lb-ft
};

struct Showroom {
    std::string_view key;  ///< "french" to "premium"
    std::string_view screen;
    std::span<const DealerRow> rows;  ///< in the order shown
    std::optional<GoalGroup> goal;    ///< of a purchase here
};

const Showroom& showroom(Dealer dealer);

/// A stored price is a bare number: up to this it is coins, above it dollars.
inline constexpr double kHighestCoinPrice = 1000;

}  // namespace career
