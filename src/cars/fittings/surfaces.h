#pragma once

#include "cars/paint/layer.h"

/// What parts are made of. Each piece starts with a dark edge, which hides the rim of the paint around it.
namespace cars {

inline constexpr QRgb kRubber = 0x0b0c0e;

Layer& plastic(Sketch& sketch, const Path& path);
Layer& brightwork(Sketch& sketch, const Path& path);
Layer& alloy(Sketch& sketch, const Path& path, QRgb colour = 0xaab2bc);
Layer& carbon(Sketch& sketch, const Path& path);
/// A painted piece too small for the relief: a mirror, a handle, a wing.
Layer& glossy(Sketch& sketch, const Path& path);
/// A round bar along a line.
void tube(Sketch& sketch, const Line& line, double width, QRgb colour);
/// A line of light with its halo, as marks on `layer`.
void lightGuide(Layer& layer, const Path& path, QRgb halo, QRgb core, double width);

QBrush carbonWeave(double alpha);
/// Glass with the day behind it.
QBrush farGlass(const QRectF& bounds);
/// Dense in the middle and fading to nothing, in an ellipse.
void haze(Sketch& sketch, Point centre, double radiusX, double radiusY, const QColor& colour, double core);

/// Parallel lines across `bounds`, centred on it; `lean` is how far they run sideways for each unit down.
Path uprightLines(const QRectF& bounds, double pitch, double lean = 0);
Path levelLines(const QRectF& bounds, double pitch);

enum class Weave { None, Mesh, Slats, Honeycomb, Crate, Billet, Fins };
/// A hole in the bodywork with a grille behind it.
Layer& opening(Sketch& sketch, const Path& path, Weave weave, double mm);

}  // namespace cars
