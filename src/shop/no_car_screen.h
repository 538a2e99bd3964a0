#pragma once

#include <memory>

#include "shell/career_mode.h"
#include "shell/career_screen.h"

namespace shop {

/// Stands in for a shop while the player owns cars but drives none.
class NoCarScreen : public shell::CareerScreen {
public:
    explicit NoCarScreen(shell::GameRoot& root);
};

/// Enters a shop that may count on a driven car.
template <typename Shop>
std::unique_ptr<shell::Screen> withDrivenCar(shell::GameRoot& root) {
    if (!shell::sessionOf(root).career().drivenCar()) return std::make_unique<NoCarScreen>(root);
    return std::make_unique<Shop>(root);
}

}  // namespace shop
