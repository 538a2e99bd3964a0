#include "racing/view/race_textures.h"

#include "cars/car.h"
#include "racing/view/image_effects.h"
#include "stage/parallel.h"
#include "stage/svg.h"

namespace racing {
namespace {

constexpr int kWheelAngles = 4;
constexpr double kWheelStep = 45;

/// One texel to a pixel of the display, so that the texture is blended as it is, without being filtered or copied.
stage::Texture pixelExact(const stage::Node& node, QSizeF size, double scale) {
    return stage::Texture::of(node, QSizeF(stage::pixelsCovering(size * scale)) / scale, scale);
}

}  // namespace

std::vector<stage::Texture> carTextures(stage::Node& drawing, double scale) {
    cars::Car car;
    car.setView(cars::View::Side, drawing);
    std::vector<stage::Texture> textures;
    for (int angle = 0; angle < kWheelAngles; ++angle) {
        textures.push_back(pixelExact(drawing, cars::kViewBox.size(), scale));
        car.turnWheels(kWheelStep);
    }
    car.turnWheels(-kWheelStep * kWheelAngles);
    stage::inParallel(textures.size(), [&](std::size_t i) { setInNightStreet(textures[i].pixels, scale); });
    return textures;
}

std::vector<stage::Texture> roadsideTextures(const QString& drawing, std::span<const double> blurs, double scale) {
    stage::Node stretch;
    stretch.setPicture(stage::svg(drawing));
    const stage::Texture sharp = pixelExact(stretch, stretch.bounds().size(), scale);
    std::vector<stage::Texture> textures(blurs.size(), sharp);
    stage::inParallel(blurs.size(),
                      [&](std::size_t i) { textures[i].pixels = smeared(sharp.pixels, qRound(blurs[i] * scale)); });
    return textures;
}

}  // namespace racing
