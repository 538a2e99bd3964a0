#pragma once

#include <QImage>

namespace racing {

/// A premultiplied image as it looks while it moves `length` pixels sideways. What leaves one end enters at the other.
QImage smeared(const QImage& image, int length);
/// Gives a car's side view, drawn at `scale`, the light of the night sky and a reflection in the wet road.
void setInNightStreet(QImage& car, double scale);

}  // namespace racing
