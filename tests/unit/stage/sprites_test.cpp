/*
 * Paints textures through a sprite layer and reads single pixels back. Sprites are added under the
 * layer's root and show beneath the stage's ordinary nodes for as long as the layer lives.
 * Animations among them run on the stage's time.
 */
#include <gtest/gtest.h>

#include "stage/sprites/atlas.h"
#include "stage/sprites/sprite_animation.h"
#include "stage/sprites/sprite_layer.h"

namespace stage {
namespace {

Texture plain(QSizeF size, const QColor& colour) {
    return Texture::of(Node(), size, 1, colour);
}

// Paints first to bring the image up to date; x and y count its pixels, not stage units.
QColor paintedAt(Stage& stage, int x, int y) {
    stage.paint();
    return stage.image().pixelColor(x, y);
}

TEST(SpriteLayer, LiesBeneathTheTreeFollowsTheDisplayAndGoesWithItsOwner) {
    Stage stage;
    stage.addPicture(filled(QRectF(0, 0, 100, 100), Qt::blue));
    {
        SpriteLayer layer(stage);
        // The sky runs from x -500 to 1500, past both sides of the stage, so it would spill into
        // the bars if it were not cut off.
        layer.root().add<Sprite>("sky", plain({10, 10}, Qt::red)).setSize({2000, kHeight}).setX(-500);
        EXPECT_EQ(paintedAt(stage, 50, 50), Qt::blue);
        EXPECT_EQ(paintedAt(stage, 959, 639), Qt::red);

        stage.setViewport({2120, 1280});
        EXPECT_EQ(layer.pixelScale(), 2);
        // At scale 2 the 960 wide area takes 1920 pixels, from 100 to 2019.
        EXPECT_EQ(paintedAt(stage, 2019, 1279), Qt::red);
        EXPECT_EQ(paintedAt(stage, 2020, 1279), Qt::black) << "the bars stay empty";
    }
    EXPECT_EQ(paintedAt(stage, 1000, 1000), Qt::black);
}

TEST(Sprite, ScrollingStripsShowNoSeamAtAnOddScale) {
    Stage stage;
    stage.setViewport({1111, 741});
    SpriteLayer layer(stage);
    const Texture strip = plain({333, 20}, Qt::white);
    Node& first = layer.root().add<Sprite>("first", strip);
    Node& second = layer.root().add<Sprite>("second", strip);
    for (double x = 0; x > -10; x -= 0.37) {
        first.setX(x);
        second.setX(x + first.width());
        // The strips meet near pixel 385 at first and near 374 at the end, within these columns.
        for (int column = 360; column < 400; ++column) ASSERT_EQ(paintedAt(stage, column, 10), Qt::white) << x;
    }
}

TEST(Sprite, GrowsAboutItsPivot) {
    Sprite sprite("blur", plain({100, 50}, Qt::white), Sizing::Stretched);
    sprite.setPivot({50, 25}).setSize({400, 300}).moveTo(480, 320);
    // The pivot is in the texture's own units and stretches with it: 50 x 4 = 200 left of 480, and
    // 25 x 6 = 150 above 320.
    EXPECT_EQ(sprite.boundsInParent(), QRectF(280, 170, 400, 300));
}

TEST(SpriteAnimation, PlaysAnAtlasInNameOrderAndLoops) {
    Node sheet;
    sheet.addPicture(filled(QRectF(0, 0, 10, 10), Qt::green));
    sheet.addPicture(filled(QRectF(10, 0, 10, 10), Qt::red));
    const Atlas atlas(Texture::of(sheet, {30, 10}, 2), R"(<atlas>
        <frame name="smoke_2" x="0" y="0" width="10" height="10"/>
        <frame name="smoke_1" x="10" y="0" width="10" height="10"/>
        <frame name="spark_1" x="20" y="0" width="10" height="10"/></atlas>)");
    Stage stage;
    SpriteLayer layer(stage);
    // At 20 frames a second a picture lasts 50 ms and a round 100. Name order puts the red smoke_1
    // first.
    auto& smoke = layer.root().add<SpriteAnimation>("smoke", atlas.frames("smoke_"), 20);
    int rounds = 0;
    smoke.completed.listen([&] { ++rounds; });

    stage.advance(70ms);
    EXPECT_EQ(paintedAt(stage, 5, 5), Qt::red) << "it waits to be played";
    smoke.play();
    stage.advance(30ms);
    // Playing again must not start over: 30 + 69 + 101 = 200 ms make two rounds, where a restart
    // here would leave 170 and one round. Hiding does not pause it either.
    smoke.play();
    stage.advance(69ms);
    EXPECT_EQ(paintedAt(stage, 5, 5), Qt::green);
    EXPECT_EQ(rounds, 0);
    smoke.hide();
    stage.advance(101ms);
    EXPECT_EQ(rounds, 2);
}

}  // namespace
}  // namespace stage
