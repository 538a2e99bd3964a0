#pragma once

#include "shell/menu_screen.h"

/// The three menus that lead to a dealer, to a home for sale and to a home of the player's.
namespace dealership {

class RegionMenu final : public shell::MenuScreen {
public:
    explicit RegionMenu(shell::GameRoot& root);
};

class RealEstateMenu final : public shell::MenuScreen {
public:
    explicit RealEstateMenu(shell::GameRoot& root);
};

class HomeMenu final : public shell::MenuScreen {
public:
    explicit HomeMenu(shell::GameRoot& root);
};

}  // namespace dealership
