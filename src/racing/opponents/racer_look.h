#pragma once

#include "base/random.h"
#include "cars/car.h"

namespace racing {

/// The parts that an opponent may have changed.
inline constexpr auto kOpponentParts = [] {
    using enum career::PartCategory;
    return std::array{Headlights, Taillights, Hood,    FrontBumper, SideSkirts, RearBumper, Fenders, Doors,  Roof,
                      Trunk,      Mirrors,    Handles, Antenna,     Body,       Spoiler,    Rotors,  Exhaust};
}();

struct WheelLook {
    int rimStyle = 1;
    int rimColour = 1;
    int tyre = 1;
    int rimSteps = 0;  ///< sizes above stock
    int tyreSteps = 0;
};

/// What has been done to an opponent's car.
struct RacerLook {
    std::array<int, kOpponentParts.size()> variants{};
    QRgb body = 0;
    // Without a colour these keep the drawing's own.
    std::optional<QRgb> glow;
    std::optional<QRgb> springs;
    std::optional<QRgb> calipers;
    int lowering = 0;
    WheelLook wheels;

    career::Rgb bodyColour() const;
};

/// A look by chance, from the variants that the side view of `car` has.
RacerLook randomLook(const cars::Car& car, base::Random& random);

/// Gives a stock side view the look. It is lowered no further than the road allows.
void paintRacerCar(const cars::Car& car, const RacerLook& look);

}  // namespace racing
