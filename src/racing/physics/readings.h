#pragma once

#include <QString>

/// A car's progress as the dashboard and the results tell it.
namespace racing {

/// In whole km/h or mph.
int speedReading(double velocity, bool imperial);
/// "0.400 km" or "0.248 mi".
QString tripReading(double distance, bool imperial);
/// To the hundredth of a second.
double timeReading(double seconds);

}  // namespace racing
