/*
 * Ties each home to its two screens and its indicator frame, so that code can look them up by
 * kind.
 */
#pragma once

#include "career/tables/homes.h"
#include "shell/screen_id.h"

namespace dealership {

inline constexpr auto kRealEstateIndicator = "select_realestate";
inline constexpr auto kHomeIndicator = "current_home";

struct HomeScreens {
    shell::ScreenId forSale;
    shell::ScreenId parking;
    int mark;  ///< the frame of both indicators
};

// Rows follow the order of the home kinds; a swapped row would lead to another home's screens.
inline constexpr career::PerHome<HomeScreens> kHomeScreens{{{
    {shell::ScreenId::Trailer, shell::ScreenId::TrailerHome, 2},
    {shell::ScreenId::Apartment, shell::ScreenId::ApartmentHome, 3},
    {shell::ScreenId::House1, shell::ScreenId::House1Home, 4},
    {shell::ScreenId::House2, shell::ScreenId::House2Home, 5},
}}};

}  // namespace dealership
