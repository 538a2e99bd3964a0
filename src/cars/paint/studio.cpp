#include "cars/paint/studio.h"

namespace cars {
namespace {

/// A function sampled evenly over a range.
class Table {
public:
    Table(float from, float to, std::initializer_list<Point> stops) : from_(from), steps_((kSize - 1) / (to - from)) {
        for (std::size_t i = 0; i < kSize; ++i) values_[i] = static_cast<float>(ramp(stops, from + i / steps_));
    }
    float operator()(float at) const {
        return values_[static_cast<std::size_t>(std::clamp((at - from_) * steps_, 0.0f, kSize - 1.0f))];
    }

private:
    static constexpr std::size_t kSize = 2048;
    float from_;
    float steps_;
    std::array<float, kSize> values_{};
};

struct Light {
    float dark = 0;
    float bright = 0;
};

/// A dark floor, a hard horizon, a fading sky, a strip light overhead and one on either side.
struct Studio {
    // By how far a surface looks up.
    Table dark{-1,
               1,
               {{-.8, .8},
                {-.5, .56},
                {-.34, .3},
                {-.2, .15},
                {-.08, .18},
                {-.012, .24},
                {.012, .01},
                {.1, .01},
                {.22, .07},
                {.33, .07},
                {.45, 0},
                {.62, 0},
                {.65, .06},
                {.79, .13},
                {.812, .01},
                {1, 0}}};
    Table bright{-1, 1, {{-.6, .07},  {-.4, .02}, {-.22, .04}, {-.012, 0}, {.012, .2},  {.06, .17}, {.11, .08},
                         {.19, .025}, {.3, .02},  {.38, .06},  {.47, .17}, {.485, .48}, {.6, .78},  {.62, .18},
                         {.7, .05},   {.8, .04},  {.812, .24}, {.86, .16}, {.92, .26},  {1, .6}}};
    Table sideLightReach{-1, 1, {{-.3, 0}, {-.02, .3}, {.05, .6}, {.3, 1}}};
    // By how far it looks aside.
    Table sideLight{0, 2, {{.3, 0}, {.48, .05}, {.51, .16}, {.62, .3}, {.645, 0}}};
    Table turnedAway{0, 2, {{.08, 0}, {.45, .08}, {.65, .13}, {.9, .36}, {2, .62}}};

    Light reflectedIn(const Relief::Cell& cell) const {
        const float aside = std::abs(cell.right);
        const float upward = cell.up / std::sqrt(1 + 0.35f * aside * aside + cell.up * cell.up);
        const float facing = 1 - turnedAway(aside);
        float light = bright(upward);
        light += sideLight(aside) * sideLightReach(upward) * (1 - light);
        return {1 - (1 - dark(upward)) * facing * (1 - std::min(cell.shadow, 0.9f)),
                light * facing * std::max(0.0f, 1 - 2 * cell.shadow)};
    }
};

/// Shade is a little blue, as under a sky: that keeps white paint white.
QRgb premultiplied(Light light) {
    const float shade = light.dark * (1 - light.bright);
    const float glare = 255 * light.bright;
    return qRgba(static_cast<int>(glare * 0.96f + 4 * shade), static_cast<int>(glare * 0.98f + 9 * shade),
                 static_cast<int>(glare + 26 * shade), static_cast<int>(glare + 255 * shade));
}

}  // namespace

void reflectStudio(const Relief& relief, Scratch& mask, Scratch& target) {
    static const Studio studio;
    const QTransform toUnits = target.transform().inverted();
    // Slopes are interpolated before they are lit, so reflections keep crisp edges at any zoom. Small pictures take
    // several samples a pixel, or those edges would be jagged.
    const double unitsPerPixel = std::hypot(toUnits.m11(), toUnits.m12());
    const int samples = unitsPerPixel > 1.8 ? 3 : unitsPerPixel > 0.7 ? 2 : 1;
    std::vector<Point> offsets;
    for (int row = 0; row < samples; ++row) {
        for (int column = 0; column < samples; ++column)
            offsets.push_back(toUnits.map(Point(column + 0.5, row + 0.5) / samples));
    }
    const float share = 1.0f / static_cast<float>(offsets.size());
    const Point across(toUnits.m11(), toUnits.m12());
    const Point down(toUnits.m21(), toUnits.m22());

    QImage& image = target.image();
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* covered = reinterpret_cast<const QRgb*>(mask.image().constScanLine(y));
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (covered[x] == 0) continue;
            Light mean;
            for (const Point offset : offsets) {
                const Point at = offset + across * x + down * y;
                const Light light =
                    studio.reflectedIn(relief.sample(static_cast<float>(at.x()), static_cast<float>(at.y())));
                mean = {mean.dark + light.dark * share, mean.bright + light.bright * share};
            }
            row[x] = premultiplied(mean);
        }
    }
}

}  // namespace cars
