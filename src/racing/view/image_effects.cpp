/*
 * Turns a plain side view of a car into one that stands in a wet street at night, and supplies the
 * sideways blur used for that. setInNightStreet first takes a sky-lit rim and a mirrored strip
 * from the untouched car, then paints tint, rim and strip back onto it. The blur works on raw
 * bytes, so its images must have four one-byte channels to a pixel.
 */
#include "racing/view/image_effects.h"

#include "cars/view.h"
#include "ui/paint.h"

namespace racing {
namespace {

constexpr int kChannels = 4;
constexpr double kGround = cars::groundY(cars::View::Side);
constexpr double kWaist = 200;
constexpr double kReflectionDepth = 80;

/// The upper edges of what is drawn above the waist, in the colour of the sky.
QImage skyLight(const QImage& car, double scale) {
    QImage edges = car.copy(0, 0, car.width(), qCeil(kWaist * scale));
    QPainter painter(&edges);
    // Erases whatever the same car covers when moved down by 1.5 units, so only a thin rim along
    // the upper edges is left, 3 pixels at scale 2.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.drawImage(0, qCeil(1.5 * scale), car);
    // Recolours the rim but keeps its shape. The colour fades over the last 15 percent, so the rim
    // does not stop dead at the waist.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    const QColor sky(255, 214, 232, 170);
    painter.fillRect(edges.rect(), ui::downwards(edges.rect(), {{0.85, sky}, {1, ui::faded(sky, 0)}}));
    return edges;
}

QImage reflection(const QImage& car, double scale) {
    const int depth = qCeil(kReflectionDepth * scale);
    QImage mirror =
        smeared(car.copy(0, qRound(kGround * scale) - depth, car.width(), depth).mirrored(), qRound(9 * scale));
    QPainter painter(&mirror);
    // Keeps the strip's own colours and multiplies its alpha by the gradient's: 110 of 255 where
    // it meets the ground, nothing at its far end.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(mirror.rect(), ui::downwards(mirror.rect(), {{0, QColor(0, 0, 0, 110)}, {1, Qt::transparent}}));
    return mirror;
}

}  // namespace

QImage smeared(const QImage& image, int length) {
    const int width = image.width();
    // With length no greater than width, x + length stays below twice the width, so wrapped needs
    // only one subtraction.
    length = std::min(length, width);
    if (length < 2) return image;

    // A running sum, divided by multiplying.
    constexpr int kShift = 16;
    // Rounded up, so that an even row keeps its brightness: for length 3, 765 * 21846 >> 16 is
    // still 255. At long lengths this can overshoot, to 256 for length 1000 on full white, hence
    // the min below.
    const int share = (1 << kShift) / length + 1;
    QImage result(image.size(), image.format());
    for (int y = 0; y < image.height(); ++y) {
        const uchar* in = image.constScanLine(y);
        uchar* out = result.scanLine(y);
        const auto wrapped = [width](int x) { return (x < width ? x : x - width) * kChannels; };
        std::array<int, kChannels> sum{};
        for (int i = 0; i < length * kChannels; ++i) sum[i % kChannels] += in[i];
        for (int x = 0; x < width; ++x) {
            // The sum covers the pixels from x to x + length - 1. Writing it half a length further
            // on centres the blur, so the picture does not drift sideways.
            uchar* middle = out + wrapped(x + length / 2);
            const uchar* entering = in + wrapped(x + length);
            for (int c = 0; c < kChannels; ++c) {
                middle[c] = static_cast<uchar>(std::min(sum[c] * share >> kShift, 255));
                sum[c] += entering[c] - in[x * kChannels + c];
            }
        }
    }
    return result;
}

void setInNightStreet(QImage& car, double scale) {
    const QImage edges = skyLight(car, scale);
    const QImage mirror = reflection(car, scale);
    const QRectF body(0, 0, car.width(), kGround * scale);

    QPainter painter(&car);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(body, ui::downwards(body, {{0.3, QColor(255, 80, 160, 26)},
                                                {0.6, QColor(90, 10, 110, 10)},
                                                {0.82, QColor(30, 4, 56, 50)},
                                                {1, QColor(6, 2, 24, 80)}}));
    painter.drawImage(0, 0, edges);
    // Lays the reflection behind the car, so parts drawn below the ground line stay in front. Its
    // top row is rounded just as reflection rounds the ground, so the two meet without a gap.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.drawImage(0, qRound(body.bottom()), mirror);
}

}  // namespace racing
