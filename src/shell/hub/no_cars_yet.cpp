#include "cars/generator/generator.h"

// Lets the game link until the cars' drawings are in.
[[gnu::weak]] cars::Car cars::loadGeneratedCar(const career::Career&, int, CarDisplayTarget, stage::Node&) {
    return {};
}
