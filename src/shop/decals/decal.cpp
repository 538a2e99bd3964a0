/*
 * Keeps the picture's own pixels untouched while zoom() and turn() change only the node's scale
 * and rotation. record() then resamples a copy at the present scale, so repeated zooming costs no
 * sharpness.
 */
#include "shop/decals/decal.h"

#include <algorithm>
#include <cmath>

#include "platform/picture_picker.h"

namespace shop {

Decal::Decal(QImage picture) : Node("currentDecal"), picture_(std::move(picture)) {
    addPicture(stage::bitmap(picture_));
}

void Decal::zoom(double factor) {
    const double smallest = 1.0 / std::min(picture_.width(), picture_.height());
    // A 400 by 200 picture may shrink to 1/200, where its shorter side is one unit, and grow to
    // kMaxPictureSide / 400.
    const double largest = double{platform::kMaxPictureSide} / std::max(picture_.width(), picture_.height());
    setScale(std::max(smallest, std::min(scaleX() * factor, largest)));
}

void Decal::turn(double degrees) {
    // The remainder keeps the angle between -180 and 180: 170 + 20 becomes -170.
    setRotation(std::remainder(rotation() + degrees, 360));
}

career::DecalRecord Decal::record(career::View view) const {
    // At the smallest scale, rounding may leave a side a hair short of its one pixel.
    const QSizeF size = (QSizeF(picture_.size()) * scaleX()).expandedTo({1, 1});
    const QImage shown = picture_.scaled(static_cast<int>(size.width()), static_cast<int>(size.height()),
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return {career::decalPixels(shown), position(), size, view, alpha(), rotation()};
}

}  // namespace shop
