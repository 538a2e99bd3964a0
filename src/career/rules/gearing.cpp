/*
 * Shows, limits and stores a car's gear ratios and final drive. All access goes through
 * `fieldsOf`, which picks the ratio and its tuned mark for a gear number. `setRatio` checks the
 * typed value against the same `limitsOf` that feeds the hint, so the two agree.
 */
#include "career/rules/gearing.h"

#include "career/numbers.h"

namespace career {
namespace {

constexpr double kLowestRatio = 0.48;
constexpr double kHighestFirstGear = 6;
constexpr double kLowestFinalDrive = 2.2;
constexpr double kHighestFinalDrive = 6.1;

// Indexed by the gear number itself, so 1st Gear sits at 1 and the first entry is left for the
// final drive.
constexpr std::array kRatioNames{"The Final Drive", "1st Gear", "2nd Gear", "3rd Gear",
                                 "4th Gear",        "5th Gear", "6th Gear"};

/// The ratio and its mark of being tuned, const or not as `spec` is.
auto fieldsOf(auto& spec, int gear) {
    if (gear == kFinalDrive) return std::tie(spec.finalDrive, spec.asText.finalDrive);
    const auto index = static_cast<std::size_t>(gear - 1);
    return std::tie(spec.ratios.at(index), spec.asText.ratios.at(index));
}

struct Limits {
    double low;
    double high;
    // Defaults to the plain form of `high`, which must therefore be declared above it. A limit
    // taken from another gear brings its own text, so it reads as that gear is displayed.
    QString highText = numberText(high);
};

/// A gear is held to the one below it, but never to those above.
Limits limitsOf(const CarSpec& spec, int gear) {
    if (gear == kFinalDrive) return {kLowestFinalDrive, kHighestFinalDrive};
    if (gear == 1) return {kLowestRatio, kHighestFirstGear};
    // With 2nd gear at 1.8, 3rd gear may be anything from 0.48 to 1.8, both included.
    return {kLowestRatio, std::get<0>(fieldsOf(spec, gear - 1)), ratioText(spec, gear - 1)};
}

QString refusal(int gear, const Limits& limits) {
    const QString subject = gear == kFinalDrive ? "The Final Drive Ratio" : QString("The ratio for gear %1").arg(gear);
    // Final drive and first gear have fixed limits, so only higher gears name the gear that bounds
    // them.
    const QString bound = gear > 1 ? QString("your Gear %1 Ratio of: ").arg(gear - 1) : QString();
    return subject + " must be within " + numberText(limits.low) + " & " + bound + limits.highText;
}

}  // namespace

QString ratioText(const CarSpec& spec, int gear) {
    const auto [ratio, tuned] = fieldsOf(spec, gear);
    return tuned ? fixedText(ratio, kTunedRatioDecimals) : numberText(ratio);
}

QString ratioHint(const CarSpec& spec, int gear) {
    const Limits limits = limitsOf(spec, gear);
    return "enter a ratio from " + numberText(limits.low) + " to " + limits.highText;
}

void setRatio(const Session& session, CarSpec& spec, int gear, const QString& typed) {
    const Limits limits = limitsOf(spec, gear);
    const auto wanted = toNumber(typed);
    if (!wanted || *wanted < limits.low || *wanted > limits.high)
        return session.alertNotification(refusal(gear, limits));

    // Rounded through text and read back, so the stored ratio is the very number that the alert
    // and `ratioText` show.
    const QString stored = fixedText(*wanted, kTunedRatioDecimals);
    // Assigning through the tied references sets the ratio and marks it as tuned, which switches
    // `ratioText` to fixed decimals.
    fieldsOf(spec, gear) = std::tuple(stored.toDouble(), true);
    session.alertNotification(kRatioNames.at(static_cast<std::size_t>(gear)) + (" Ratio is now: " + stored));
}

}  // namespace career
