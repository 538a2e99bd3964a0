#pragma once

#include <array>

namespace career {

/// Only front-wheel drive is told from the rest.
enum class Drivetrain { FWD, RWD, AWD, RFWD };

inline constexpr int kMaxGears = 6;
inline constexpr int kTunedRatioDecimals = 3;

/// A car's mechanics, always in imperial units, whatever the player has chosen to see.
struct CarSpec {
    double hp = 0;
    double torque = 0;  ///< lb-ft
    double maxRPM = 0;
    double optimalRPM = 0;                   ///< where the torque peaks
    double weight = 0;                       ///< lb
    std::array<double, kMaxGears> ratios{};  ///< from first gear up; 0 where there is none
    int totalGears = 0;
    double finalDrive = 0;
    double wheelRadius = 0;  ///< metres
    Drivetrain drivetrain = Drivetrain::FWD;

    /// The figures that are shown and stored as text: the engine shop's whole numbers, and tuned ratios, which keep
    /// their three decimals. Whoever writes a figure sets or clears its mark.
    struct AsText {
        bool hp = false;
        bool torque = false;
        bool weight = false;
        std::array<bool, kMaxGears> ratios{};
        bool finalDrive = false;

        bool operator==(const AsText&) const = default;
    } asText;

    bool operator==(const CarSpec&) const = default;
};

}  // namespace career
