/*
 * Makes up a random look for an opponent's car and applies a look, random or from the roster, to a
 * side view. randomLook only fills in numbers, limited by the variants that the car has.
 * paintRacerCar then shows the parts, paints them, fits the wheels and lowers the body, in that
 * order, because the room for lowering depends on what was fitted before.
 */
#include "racing/opponents/racer_look.h"

#include "career/numbers.h"
#include "cars/wheels/wheel_parts.h"

namespace racing {
namespace {

using career::PaintCategory;
using career::PartCategory;

constexpr double kGlowAlpha = 0.5;
constexpr int kSportTyre = 2;
/// Any lower, and a body seems to lie in its own shadow.
constexpr double kLeastClearance = 4;
constexpr std::array kLowestParts{"fskirt", "skirt", "rskirt", "body", "fenders", "exhaust"};

career::Rgb rgbOf(QRgb colour) {
    return {qRed(colour), qGreen(colour), qBlue(colour)};
}

/// `low` and `high` are half as likely as the numbers between them.
int roundedDraw(base::Random& random, int low, int high) {
    // For 1 to 4, a draw below 1.5 gives 1, while 2 takes everything from 1.5 up to 2.5.
    return static_cast<int>(career::roundHalfUp(random.between(low, high)));
}

/// The room between the lowest of the bodywork and the road, which undersized tyres bring nearer.
double groundClearance(const stage::Node& side) {
    // y grows downwards, so the lowest part is the one with the greatest bottom edge.
    double lowest = 0;
    for (const char* part : kLowestParts) lowest = std::max(lowest, side[part].boundsInParent().bottom());
    // Tyres that end above the usual road line bring the road up to their own bottom edge; larger
    // ones leave it where it is. Rounding down keeps the room from being overstated.
    return std::floor(std::min(side["tiresr"].boundsInParent().bottom(), cars::groundY(cars::View::Side)) - lowest);
}

}  // namespace

career::Rgb RacerLook::bodyColour() const {
    return rgbOf(body);
}

RacerLook randomLook(const cars::Car& car, base::Random& random) {
    // Doors stay stock, and other kinds draw from 1 to the number of variants that the car has.
    const auto variantOf = [&](PartCategory kind) {
        return kind == PartCategory::Doors ? career::kStockVariant : roundedDraw(random, 1, car.variantCount(kind));
    };
    RacerLook look;
    for (std::size_t part = 0; part < kOpponentParts.size(); ++part)
        look.variants[part] = variantOf(kOpponentParts[part]);

    // Red and green are drawn in statements of their own because C++ does not fix the order in
    // which arguments are evaluated. Three draws inside qRgb could give different colours from the
    // same seed.
    const int red = roundedDraw(random, 1, 255);
    const int green = roundedDraw(random, 1, 255);
    look.body = qRgb(red, green, roundedDraw(random, 1, 255));
    look.lowering = roundedDraw(random, 5, 20);
    look.wheels = {.rimStyle = variantOf(PartCategory::Rims),
                   .rimColour = roundedDraw(random, 1, cars::kRimColours),
                   .tyre = kSportTyre,
                   .rimSteps = roundedDraw(random, 3, 10)};
    // Tyres grow by as many steps as the rims. Glow, springs and calipers are left unset, so a
    // random car keeps the drawing's own.
    look.wheels.tyreSteps = look.wheels.rimSteps;
    return look;
}

void paintRacerCar(const cars::Car& car, const RacerLook& look) {
    for (std::size_t part = 0; part < kOpponentParts.size(); ++part)
        car.showVariant(kOpponentParts[part], look.variants[part]);

    car.paint(PaintCategory::FullSpray, look.bodyColour());
    if (look.glow) car.paint(PaintCategory::Glow, rgbOf(*look.glow));
    if (look.springs) car.paint(PaintCategory::Springs, rgbOf(*look.springs));
    if (look.calipers) car.paint(PaintCategory::Calipers, rgbOf(*look.calipers));
    car.setGlowAlpha(kGlowAlpha);
    car.setTintAlpha(1);

    car.showVariant(PartCategory::Rims, look.wheels.rimStyle);
    car.showRimColour(look.wheels.rimColour);
    car.showVariant(PartCategory::Tires, look.wheels.tyre);
    car.resizeWheels(look.wheels.rimSteps, look.wheels.tyreSteps);
    // Measured last, when the body parts and the resized wheels are in place. With a clearance of
    // 15, a lowering of 20 is cut to 11, while one of 5 stands.
    car.lowerBy(std::min<double>(look.lowering, groundClearance(car[cars::View::Side]) - kLeastClearance));
}

}  // namespace racing
