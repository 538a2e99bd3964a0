#pragma once

#include "cars/paint/layer.h"
#include "cars/wheels/rim_designs.h"

/// The sketches of a wheel and of what lies behind it, about the hub. Variants count from 1.
namespace cars {

/// A rim, a rotor and a caliper are sketched for a rim of this radius, a tyre with this radius of its own.
inline constexpr double kWheelRadius = 100;
inline constexpr int kLugVariants = 6;
inline constexpr int kRotorVariants = 6;
inline constexpr int kCaliperVariants = 6;
inline constexpr int kSpringVariants = 5;

/// `light` is the direction that the light comes from, in degrees clockwise from the top of the sketch.
Sketch sketchRim(const RimDesign& design, const RimColour& colour, double light);
Sketch sketchLugs(int variant);
/// `bead` is the radius at which the rim begins.
Sketch sketchSideTyre(int variant, double bead, bool offroad, double light);
/// The tread of a left tyre, about its centre.
Sketch sketchEndTyre(int width, QSizeF stockSize, bool offroad);
Sketch sketchRotor(int variant);
/// `angle` is where it grips the rotor.
Sketch sketchCaliper(int variant, double angle);
/// A strut that hangs from the origin down to a hub `kSpringLength` below.
Sketch sketchSpring(int variant);
inline constexpr double kSpringLength = 140;

/// `count` copies of `shape`, turned evenly about the origin.
Path around(const Path& shape, int count);
/// Part of a circle about the origin, clockwise between two angles.
Line arc(double radius, double from, double to);
/// Turned metal: two bright and two dark sectors that face `light`.
QBrush spun(const QColor& dark, const QColor& middle, const QColor& bright, double light);

}  // namespace cars
