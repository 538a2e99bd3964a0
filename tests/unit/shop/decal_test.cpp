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
    EXPECT_EQ(record.pixels, QByteArray("\x80\x0a\x14\x1e").repeated(20 * 10));
    EXPECT_EQ(record.alpha, 0.25);
    EXPECT_EQ(record.rotation, -160);
}

TEST(DecalTest, APinchStopsAtOnePixelAndAtTheLargestBitmap) {
    // 49 x (1 / 49) is less than 1 in floating point.
    Decal decal(halfClearPicture({128, 49}));
    decal.zoom(1e-9);
    EXPECT_EQ(decal.record(career::View::Side).image().size(), QSize(2, 1));
    decal.zoom(1e9);
    EXPECT_EQ(decal.record(career::View::Side).image().size(), QSize(2048, 784));
}

}  // namespace
}  // namespace shop
