#pragma once

#include "career/records/decal_record.h"
#include "cars/car.h"

namespace cars {

/// Puts an empty decal layer and an empty mask layer on top of each view.
void addDecalLayers(const Car& car);
/// Fills the hidden mask layers anew with the shapes of the bodywork, where it now stands.
void createCarMasks(const Car& car);
/// Shows the decals, a later one above an earlier one. A record that makes no picture is skipped.
void createDecals(const Car& car, std::span<const career::DecalRecord> decals);

/// The decal layer of a generated car's view, from now on confined to the bodywork: where an editor puts a new decal.
stage::Node& maskedDecalLayer(const Car& car, View view);

}  // namespace cars
