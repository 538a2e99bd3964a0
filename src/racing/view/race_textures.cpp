/*
 * Prepares the bitmaps of the race: a car at successive wheel angles, and a stretch of roadside at
 * successive blurs. Both functions render the vector drawing first, then share the pixel work
 * among threads by index, so each task writes only its own texture.
 */
#include "racing/view/race_textures.h"

#include "cars/car.h"
#include "racing/view/image_effects.h"
#include "stage/parallel.h"

namespace racing {
namespace {

constexpr int kWheelAngles = 4;
constexpr double kWheelStep = 45;

/// `size` rounded up to whole pixels of the display, so that a texture is blended as it is, unfiltered and uncopied.
QSizeF pixelExact(QSizeF size, double scale) {
    return QSizeF(stage::pixelsCovering(size * scale)) / scale;
}

}  // namespace

std::vector<stage::Texture> carTextures(stage::Node& drawing, double scale) {
    cars::Car car;
    car.setView(cars::View::Side, drawing);
    std::vector<stage::Texture> textures;
    for (int angle = 0; angle < kWheelAngles; ++angle) {
        textures.push_back(stage::Texture::of(drawing, pixelExact(cars::kViewBox.size(), scale), scale));
        car.turnWheels(kWheelStep);
    }
    car.turnWheels(-kWheelStep * kWheelAngles);
    // Only this step runs in parallel. The rendering above cannot, because each angle turns the
    // wheels of the one shared drawing.
    stage::inParallel(textures.size(), [&](std::size_t i) { setInNightStreet(textures[i].pixels, scale); });
    return textures;
}

std::vector<stage::Texture> roadsideTextures(const stage::Picture& drawing, std::span<const double> blurs,
                                             double scale) {
    const auto sharp = stage::Texture::of(drawing, pixelExact(drawing.bounds().size(), scale), scale);
    // Each copy starts with the sharp texture's size and scale, and only its pixels are replaced.
    // A blur of 0 gives length 0, for which smeared returns the image as it is.
    std::vector textures(blurs.size(), sharp);
    stage::inParallel(blurs.size(),
                      [&](std::size_t i) { textures[i].pixels = smeared(sharp.pixels, qRound(blurs[i] * scale)); });
    return textures;
}

}  // namespace racing
