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
    stage::inParallel(textures.size(), [&](std::size_t i) { setInNightStreet(textures[i].pixels, scale); });
    return textures;
}

std::vector<stage::Texture> roadsideTextures(const stage::Picture& drawing, std::span<const double> blurs,
                                             double scale) {
    const QSizeF size = pixelExact(drawing.bounds().size(), scale);
    QImage sharp(stage::pixelsCovering(size * scale), QImage::Format_ARGB32_Premultiplied);
    sharp.fill(Qt::transparent);
    QPainter painter(&sharp);
    painter.setRenderHint(QPainter::Antialiasing);
    // Stretched over the last pixel too, so that no seam shows between two stretches.
    painter.scale(sharp.width() / drawing.bounds().width(), scale);
    drawing.paint(painter);
    painter.end();

    std::vector<stage::Texture> textures(blurs.size(), {.size = size});
    stage::inParallel(blurs.size(),
                      [&](std::size_t i) { textures[i].pixels = smeared(sharp, qRound(blurs[i] * scale)); });
    return textures;
}

}  // namespace racing
