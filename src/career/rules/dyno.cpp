/*
 * Models the engine's torque curve, runs it through a dyno sweep and writes the outcome into a
 * car's spec. A `DynoSweep` works on its own copy of the spec, so trying a shift point leaves the
 * car alone until `saveDynoTune` is called. Each `step` moves the engine speed on and keeps the
 * highest power so far.
 */
#include "career/rules/dyno.h"

#include <numbers>

#include "career/numbers.h"

namespace career {
namespace {

constexpr double kLowestShiftPoint = 1500;
constexpr double kIdleRpm = 900;
constexpr double kRpmAtEqualPowerAndTorque = 5252;
constexpr double kWheelInches = 25;
constexpr double kInchesAMinuteInOneMph = 1056;
constexpr double kKilometresInAMile = 1.609344;

}  // namespace

double torqueAt(const CarSpec& spec, double rpm) {
    // The distance from the peak is measured as a share of `maxRPM`, which must not be 0. With 300
    // lb-ft peaking at 4000 and a limit of 8000, 6000 rpm gives 0.25, so 300 × (1 − 0.0625) =
    // 281.25.
    const double offPeak = (rpm - spec.optimalRPM) / spec.maxRPM;
    return std::max(spec.torque * (1 - offPeak * offPeak), 0.0);
}

std::optional<double> acceptShiftPoint(const Session& session, const CarSpec& spec, const QString& typed) {
    const auto shiftPoint = toNumber(typed);
    // The lower bound is exclusive and the upper one inclusive: 1500 is refused, the rev limit
    // itself is accepted.
    if (shiftPoint && *shiftPoint > kLowestShiftPoint && *shiftPoint <= spec.maxRPM) return shiftPoint;
    session.alertNotification("ERROR: Change your shift point to ensure it is within 1500RPM & " +
                              numberText(spec.maxRPM) + "RPM.");
    return std::nullopt;
}

DynoSweep::DynoSweep(const CarSpec& spec, double shiftPoint) : spec_(spec), rpm_(kIdleRpm) {
    spec_.optimalRPM = shiftPoint;
}

bool DynoSweep::step() {
    // Taken before `power_` is overwritten, or the previous step's power would drop out of the
    // peak.
    earlierPeak_ = maxHP();
    torque_ = torqueAt(spec_, rpm_);
    // 210 steps. Two divisions, since the last bit decides whether there is one more.
    rpm_ += (spec_.maxRPM - kIdleRpm) / 14 / 15;
    // Tested before the clamp below, after which it would hold on every step.
    const bool below = rpm_ <= spec_.maxRPM;
    rpm_ = std::min(rpm_, spec_.maxRPM);
    power_ = torque_ * rpm_ / kRpmAtEqualPowerAndTorque;
    return below;
}

QString topSpeedText(const Profile& profile, const CarSpec& spec) {
    const double topGearRatio = spec.ratios.at(static_cast<std::size_t>(spec.totalGears - 1));
    // At 7000 rpm, a final drive of 3.5 and a top gear of 0.8 this gives about 185.94, shown as
    // 186MPH. Kilometres are converted before rounding: 299KMH.
    const double mph =
        spec.maxRPM * kWheelInches * std::numbers::pi / (spec.finalDrive * topGearRatio * kInchesAMinuteInOneMph);
    return profile.imperial() ? numberText(roundHalfUp(mph)) + "MPH"
                              : numberText(roundHalfUp(mph * kKilometresInAMile)) + "KMH";
}

void saveDynoTune(const Session& session, CarSpec& spec, const QString& typed, const std::optional<DynoSweep>& sweep) {
    const auto shiftPoint = acceptShiftPoint(session, spec, typed);
    if (!shiftPoint) return;
    spec.optimalRPM = *shiftPoint;
    if (sweep) {
        spec.hp = sweep->maxHP();
        spec.asText.hp = false;
    }
    session.alertNotification("Dyno Tune saved successfully.");
}

}  // namespace career
