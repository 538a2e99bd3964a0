#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QSizeF>

#include "career/view.h"

namespace career {

/// One bought decal.
struct DecalRecord {
    /// Rows from the top; four bytes a pixel: alpha, red, green, blue, not premultiplied. The grid is `size` with its
    /// fractions dropped.
    QByteArray pixels;
    QPointF position;  ///< of the top-left corner, in the view's decal layer
    QSizeF size;       ///< as shown, before rotation
    View view = View::Front;
    double alpha = 1;
    double rotation = 0;  ///< degrees clockwise, about the top-left corner

    /// The pixels as a picture; null when the grid is empty or there are too few of them.
    QImage image() const;
    bool operator==(const DecalRecord& other) const;
};

/// `image` in the form of `DecalRecord::pixels`.
QByteArray decalPixels(const QImage& image);

}  // namespace career
