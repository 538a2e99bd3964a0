#include "tweak/games/gas_rules.h"

namespace tweak {
namespace {

/// Both halves of the pump's stopwatch roll over after 98.
constexpr int kRollOver = 99;

QString twoDecimals(double dollars) {
    return QString::number(dollars, 'f', 2);
}

}  // namespace

void Fill::tick() {
    ticks_ = (ticks_ + 1) % (kRollOver * kRollOver);
}

double Fill::amount() const {
    const auto [seconds, hundredths] = std::div(ticks_, kRollOver);
    return (seconds + hundredths / 100.0) * octane_.gascost;
}

QString Fill::targetText() const {
    return "$ " + twoDecimals(target_);
}

QString Fill::timeText() const {
    return QString::asprintf("%02d.%02d", ticks_ / kRollOver, ticks_ % kRollOver);
}

QString Fill::amountText() const {
    return twoDecimals(amount());
}

QString Fill::resultText() const {
    const double left = target_ - amount();
    if (left == 0) return "PERFECT!";
    return "$" + twoDecimals(std::abs(left)) + (left > 0 ? " off." : " over.");
}

std::optional<double> Fill::dollarsOff() const {
    const double left = target_ - amount();
    if (left < 0) return std::nullopt;
    // By way of the text, so that the best is the very figure that the result showed.
    return twoDecimals(left).toDouble();
}

}  // namespace tweak
