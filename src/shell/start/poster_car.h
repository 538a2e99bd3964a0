#pragma once

#include "cars/car.h"

namespace shell {

/// The dressed-up cars that advertise the game before the player has one.
enum class Poster { Title, Studio, Strip };

/// Stands a poster's car on a polished floor, with the middle of its footprint at `ground`.
cars::Car addPosterCar(stage::Node& scene, Poster poster, QPointF ground, double scale);

}  // namespace shell
