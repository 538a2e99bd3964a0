#pragma once

#include "stage/picture.h"

namespace ui {

/// What a plate is made of.
enum class Tone {
    Normal,
    Primary,  ///< a screen's main action
    Danger,   ///< sells, deletes, gives up
    Cash,     ///< collects or confirms
    Chosen,
    Pressed,
    Locked,
};

/// The colour of text and icons on a plate.
QColor inkOn(Tone tone);
/// The shine on the upper part of a slab.
void paintGloss(QPainter& painter, const QRectF& box, double strength = 1);
/// A raised, leaning plate: lip, face, edge and gloss, and a halo on the bright tones.
void paintPlate(QPainter& painter, const QRectF& box, Tone tone = Tone::Normal);
/// Everything that `paintPlate` touches.
QRectF plateBounds(const QRectF& box, Tone tone);
stage::PicturePtr platePicture(const QRectF& box, Tone tone = Tone::Normal);

}  // namespace ui
