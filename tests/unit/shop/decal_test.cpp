/*
 * Checks what a decal writes into its record after zooming, fading and turning. The record's
 * pixels are already resampled to the zoomed size, while alpha and rotation stand beside them as
 * numbers still to be applied.
 */
#include "shop/decals/decal.h"

#include <gtest/gtest.h>

namespace shop {
namespace {

QImage halfClearPicture(QSize size) {
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(qRgba(10, 20, 30, 128));
    return picture;
}

TEST(DecalTest, TheRecordKeepsFractionsInItsSizeAndNeitherFadeNorTurnInItsPixels) {
    Decal decal(halfClearPicture({41, 21}));
    decal.zoom(0.5);
    decal.setAlpha(0.25);
    decal.turn(200);
    const career::DecalRecord record = decal.record(career::View::Rear);
    EXPECT_EQ(record.size, QSizeF(20.5, 10.5));
    // Each pixel is four bytes, alpha first: 0x80 is the picture's own 128, untouched by the fade
    // to 0.25. The size of 20.5 by 10.5 gives 20 by 10 whole pixels.
    EXPECT_EQ(record.pixels, QByteArray("\x80\x0a\x14\x1e").repeated(20 * 10));
    EXPECT_EQ(record.alpha, 0.25);
    // A turn of 200 comes back as 200 - 360.
    EXPECT_EQ(record.rotation, -160);
}

TEST(DecalTest, TheRecordIsResampledSmoothly) {
    // Opaque on the left half, clear on the right: shrunk by half, the column across the edge is half covered.
    QImage picture(30, 10, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < 15; ++x) picture.setPixel(x, y, qRgb(200, 40, 10));
    }
    Decal decal(picture);
    decal.zoom(0.5);
    const QImage shown = decal.record(career::View::Side).image();
    ASSERT_EQ(shown.size(), QSize(15, 5));
    EXPECT_EQ(qAlpha(shown.pixel(3, 2)), 255);
    EXPECT_NEAR(qAlpha(shown.pixel(7, 2)), 128, 20);
    EXPECT_EQ(qAlpha(shown.pixel(11, 2)), 0);
}

TEST(DecalTest, APinchStopsAtOnePixelAndAtTheLargestBitmap) {
    // 49 x (1 / 49) is less than 1 in floating point.
    Decal decal(halfClearPicture({128, 49}));
    decal.zoom(1e-9);
    EXPECT_EQ(decal.record(career::View::Side).image().size(), QSize(2, 1));
    decal.zoom(1e9);
    // The width meets its limit first: 2048 / 128 = 16, and 49 x 16 = 784.
    EXPECT_EQ(decal.record(career::View::Side).image().size(), QSize(2048, 784));
}

}  // namespace
}  // namespace shop
