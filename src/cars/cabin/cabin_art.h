#pragma once

#include "cars/paint/layer.h"
#include "cars/view.h"

/// The sketches of a cabin's furniture, in millimetres. Variants count from 1.
namespace cars {

inline constexpr int kBackSeats = 6;
inline constexpr int kMirrorCharms = 8;

Sketch sketchSeat(int variant, View view);
Sketch sketchBackSeat(int variant, View view, double width);
Sketch sketchRearViewMirror(int variant, View view);

enum class Trim { Plain, Ribs, Flutes, Quilt, Stripes, Tartan, Perforated, Spots, Chequers };

/// A closed shape from key points.
Path shapeOf(QStringView keys);
/// The same from its right half.
Path symmetric(QStringView halfKeys);
/// Padding in the part's paint: light on top, dark at the edges.
Layer& addCushion(Sketch& sketch, const Path& shape);
/// Stitches or weaves a pattern into a cushion.
void addTrim(Layer& cushion, Trim trim);

}  // namespace cars
