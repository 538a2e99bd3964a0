#pragma once

#include "career/session.h"

/// Tuning a gearbox. Gears count from 1; "gear" 0 is the final drive.
namespace career {

inline constexpr int kFinalDrive = 0;

/// A stock ratio in its shortest form, a tuned one with three decimals.
QString ratioText(const CarSpec& spec, int gear);
QString ratioHint(const CarSpec& spec, int gear);
/// Stores what the player typed if it is within that ratio's limits, and tells them either way. It does not save.
void setRatio(const Session& session, CarSpec& spec, int gear, const QString& typed);

}  // namespace career
