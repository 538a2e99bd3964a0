#pragma once

#include "cars/body/coachwork.h"

/// The glass, from the inside out.
namespace cars {

inline constexpr int kTintFilms = 6;
/// Black, to be coloured and faded as a whole.
Part tintFilm(const Coachwork& coach, int variant);

/// What the outside of the glass reflects, its pillars, seals and wipers.
Part glazing(const Coachwork& coach);

}  // namespace cars
