#pragma once

#include "cars/assembly/part_nodes.h"
#include "cars/wheels/wheel_parts.h"

/// Puts the children of a drawing together, from back to front.
namespace cars {

void assembleSide(stage::Node& view, const ArtPtr& art);
void assembleEnd(stage::Node& view, const ArtPtr& art);

void addPanels(stage::Node& view, const ArtPtr& art, std::initializer_list<PartCategory> kinds);
/// For the side view.
void addRearBumperAndExhaust(stage::Node& view, const ArtPtr& art);
void addTint(stage::Node& view, const ArtPtr& art);
/// The model's wheel at `mm` units a millimetre.
WheelFit stockWheel(const Blueprint& car, double mm);

}  // namespace cars
