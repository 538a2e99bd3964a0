#pragma once

#include <functional>

#include "cars/paint/geometry.h"

namespace cars {

enum class Ends { Open, Closed };

/// The coordinates that some shapes are written in, and where they fall in a view. A part's frame is stretched over
/// the body at hand, which is how one design fits every model.
struct Frame {
    std::function<Point(double x, double y)> place;
    /// Units a millimetre: radii are millimetres in every frame.
    double mm = 1;
    /// In the front and rear views, a shape that starts at x = 0 is completed by its mirror image, and one that lies
    /// right of the centre line gets a twin.
    bool symmetric = false;

    /// Shapes separated by semicolons: key points, or "oval x,y radiusX,radiusY".
    Lines trace(QStringView text, Ends ends = Ends::Closed) const;
};

/// Millimetres from `origin`, y upwards; x runs right, or left where `direction` is -1.
Frame frameAt(Point origin, double mm, double direction, bool symmetric = false);

}  // namespace cars
