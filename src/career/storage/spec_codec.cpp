/*
 * Writes a car's specification to a CBOR map and rebuilds it from one. A map may hold a figure as
 * a number or as text; `asText` remembers which, figure by figure, so that encode writes back the
 * form that decodeCarSpec met. Decoding starts from a stock specification, replaces only what the
 * Reader accepts, and then settles the gear count against the ratios.
 */
#include "career/storage/spec_codec.h"

#include "career/enum_array.h"
#include "career/numbers.h"

namespace career {
namespace {

// Stored by name and looked up by position, so the order must match the enumerators of Drivetrain.
constexpr std::array kDrivetrainNames{"FWD", "RWD", "AWD", "RFWD"};
constexpr Range kRpmRange{1, 20'000};
constexpr int kFewestGears = 4;

QString ratioKey(std::size_t gear) {
    return "ratio" + QString::number(gear + 1);
}

QCborValue figure(double value, bool asText) {
    return asText ? QCborValue(numberText(value)) : real(value);
}

QCborValue ratio(double value, bool asText) {
    return asText ? QCborValue(fixedText(value, kTunedRatioDecimals)) : real(value);
}

}  // namespace

QCborMap encode(const CarSpec& spec) {
    QCborMap map{
        {"hp", figure(spec.hp, spec.asText.hp)},
        {"torque", figure(spec.torque, spec.asText.torque)},
        {"maxRPM", spec.maxRPM},
        {"optimalRPM", spec.optimalRPM},
        {"weight", figure(spec.weight, spec.asText.weight)},
        {"totalGears", real(spec.totalGears)},
        {"finalDrive", ratio(spec.finalDrive, spec.asText.finalDrive)},
        {"wheelRadius", spec.wheelRadius},
        {"drivetrain", kDrivetrainNames[indexOf(spec.drivetrain)]},
    };
    for (std::size_t gear = 0; gear < spec.ratios.size(); ++gear) {
        // Only positive ratios are stored. Keys count from 1, so gear index 0 becomes "ratio1".
        if (spec.ratios[gear] > 0) map.insert(ratioKey(gear), ratio(spec.ratios[gear], spec.asText.ratios[gear]));
    }
    return map;
}

CarSpec decodeCarSpec(const QCborMap& stored, const CarSpec& stock, Reader& in) {
    CarSpec spec = stock;
    // Gives whether the figure was taken from a text.
    const auto read = [&](const QString& key, auto& target, Range range = kFigureRange) {
        return in.read(numeric(stored[key]), target, range) && stored[key].isString();
    };
    spec.asText.hp = read("hp", spec.hp);
    spec.asText.torque = read("torque", spec.torque);
    spec.asText.weight = read("weight", spec.weight);
    spec.asText.finalDrive = read("finalDrive", spec.finalDrive);
    read("maxRPM", spec.maxRPM, kRpmRange);
    read("optimalRPM", spec.optimalRPM, kRpmRange);
    read("wheelRadius", spec.wheelRadius);
    // Has to be read before the ratios, since the loop below uses it to tell which gears are in
    // use.
    read("totalGears", spec.totalGears, {kFewestGears, kMaxGears});
    for (std::size_t gear = 0; gear < spec.ratios.size(); ++gear) {
        const bool inUse = static_cast<int>(gear) < spec.totalGears;
        if (inUse || stored.contains(ratioKey(gear)))
            spec.asText.ratios[gear] = read(ratioKey(gear), spec.ratios[gear]);
        // A gear in use without a ratio ends the gearbox: with 6 gears and a 0 at index 4 the
        // count becomes 4, and index 5 then no longer counts as in use.
        if (inUse && spec.ratios[gear] == 0) spec.totalGears = static_cast<int>(gear);
    }
    if (const auto drivetrain = in.choice(stored.value("drivetrain"), kDrivetrainNames))
        spec.drivetrain = static_cast<Drivetrain>(*drivetrain);
    return spec;
}

}  // namespace career
