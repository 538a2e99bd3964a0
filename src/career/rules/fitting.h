#pragma once

#include "base/random.h"
#include "career/session.h"

/// The workshop's work on a car's records. None of it costs anything, and none of it saves.
namespace career {

/// Where the decals of one view stand in the car's list.
std::vector<std::size_t> decalsOn(const OwnedCar& car, View view);
void removeDecal(const Session& session, OwnedCar& car, std::size_t index);

/// Four letters, a blank and three digits.
QString generatePlate(base::Random& random);
/// Fits a plate with that text in capitals, or says why not. Gives whether it did.
bool registerPlate(const Session& session, UserCar& car, const QString& text);
/// The text is kept, to be offered again.
void removePlate(const Session& session, UserCar& car);

}  // namespace career
