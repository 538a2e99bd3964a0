/*
 * Paints small scenes and checks pixels against colours worked out by hand or against a fresh
 * painting. Some tests go through a stage, which keeps an image, repaints the damaged parts of it
 * and fits its area to the viewport. Others render a loose tree directly with snapClip or capture.
 */
#include <gmock/gmock.h>

#include "base/random.h"
#include "stage/canvas.h"
#include "stage/capture.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "stage/text.h"

namespace stage {
namespace {

PicturePtr square(const QColor& colour) {
    return filled(QRectF(0, 0, 100, 100), colour);
}

// Each channel may be off by 2, since blending at half opacity rounds.
MATCHER_P(IsAbout, expected, "") {
    const QColor want(expected);
    return std::max({std::abs(arg.red() - want.red()), std::abs(arg.green() - want.green()),
                     std::abs(arg.blue() - want.blue()), std::abs(arg.alpha() - want.alpha())}) <= 2;
}

TEST(Painting, RepaintsOnlyWhatChangedAndRasterisesOnce) {
    Stage stage;
    int rasterised = 0;
    const auto counted = drawn({0, 0, 20, 20}, [&](QPainter& painter) {
        ++rasterised;
        painter.fillRect(0, 0, 20, 20, Qt::red);
    });
    Node& moving = stage.addPicture(counted);
    stage.addPicture(counted).moveTo(500, 500);
    Node& hidden = stage.addPicture(square(Qt::blue)).hide();
    stage.paint();

    // Moving a hidden node damages nothing, and the empty paint is left out of the repaint count.
    hidden.moveTo(40, 40);
    EXPECT_TRUE(stage.paint().isEmpty());
    moving.moveTo(30.3, 0).setColour(ColourTransform::flat(Qt::green));
    // The damage covers the old place, x 0 to 20, and the new one, 30.3 to 50.3, but not the copy
    // at 500.
    EXPECT_TRUE(QRect(0, 0, 55, 25).contains(stage.paint().boundingRect()));
    EXPECT_EQ(rasterised, 1);
    EXPECT_EQ(stage.repaints(), 2);
}

TEST(Painting, RepaintingDamageEqualsPaintingAfresh) {
    Stage stage;
    base::Random random(7);
    std::vector<Node*> nodes{&stage.add()};
    for (int i = 0; i < 24; ++i) {
        // At step i the list holds i + 1 nodes, so i / 2 is a valid index, and squares can nest in
        // earlier squares.
        Node& parent = *nodes[random.pick(0, i / 2)];
        nodes.push_back(&parent.addPicture(square(QColor::fromHsv(i * 15, 255, 255, 200))));
    }
    for (int step = 0; step < 150; ++step) {
        Node& node = *nodes[random.pick(1, 24)];
        switch (random.pick(0, 6)) {
            case 0: node.setVisible(!node.visible()); break;
            case 1: node.raise(); break;
            case 2: node.setAlpha(random.unit()); break;
            case 3: node.setCached(!node.cached()); break;
            case 4: node.setColour(ColourTransform::towards(Qt::white, random.unit())); break;
            default: node.moveTo(random.between(-50, 250), random.between(-50, 200));
        }
        stage.paint();
        // A missed repaint would stay in the stage's image and spoil later steps too, so the test
        // stops at the first difference.
        ASSERT_EQ(stage.image(), stage.capture(1, Qt::black)) << "step " << step;
    }
}

TEST(Painting, FadesAGroupAsOneAndMasksByOpacity) {
    Node root;
    Node& group = root.add().setAlpha(0.5);
    group.addPicture(square(Qt::blue));
    group.addPicture(square(Qt::red));
    // Red hides blue before the group is faded. Fading each square by itself would let blue
    // through.
    EXPECT_THAT(snapClip(root).pixelColor(50, 50), IsAbout(QColor(255, 0, 0, 128)));

    // The mask works by its opacity, not its colour, and does so while hidden. Where it meets the
    // group, x 50 to 100, half of half opacity leaves 64.
    group.setMask(&root.addPicture(square(QColor(0, 255, 0, 128))).moveTo(50, 0).hide());
    const QImage masked = snapClip(root);
    EXPECT_EQ(masked.pixelColor(25, 50).alpha(), 0);
    EXPECT_THAT(masked.pixelColor(75, 50), IsAbout(QColor(255, 0, 0, 64)));
    EXPECT_EQ(masked.pixelColor(125, 50).alpha(), 0);
}

TEST(Painting, AFlatColourKeepsOpacityAndStopsAtBlack) {
    Node root;
    root.addPicture(square(QColor(10, 200, 30, 128))).setColour(ColourTransform::flat(254, -50, 100));
    // Red, green and blue are replaced, with -50 stopped at 0, while the picture's opacity of 128
    // stays.
    EXPECT_THAT(snapClip(root).pixelColor(50, 50), IsAbout(QColor(254, 0, 100, 128)));
}

TEST(Painting, LetterboxesOrShowsDevicePixels) {
    Stage stage;
    stage.addPicture(filled(kArea.adjusted(-500, 0, 0, 0), Qt::white));
    stage.setViewport({1000, 320});
    stage.paint();
    // The 960 by 640 area is halved to 480 by 320, leaving bars of (1000 - 480) / 2 = 260 on
    // either side. The picture reaches 500 beyond the area's left edge, yet the bar stays black.
    EXPECT_EQ(stage.image().pixelColor(259, 100), Qt::black);
    EXPECT_EQ(stage.image().pixelColor(260, 100), Qt::white);
    EXPECT_EQ(stage.image().pixelColor(740, 100), Qt::black);

    stage.setScaleMode(ScaleMode::Unscaled);
    stage.paint();
    EXPECT_EQ(stage.size(), QSizeF(1000, 320));
    EXPECT_EQ(stage.image().pixelColor(950, 100), Qt::white);
}

TEST(Painting, AnEchoFollowsItsSource) {
    Node root;
    Node& source = root.add();
    Node& part = source.addPicture(square(Qt::red));
    root.add<Echo>("mirror", source).moveTo(0, 300).setScale(1, -1);
    part.setColour(ColourTransform::flat(Qt::blue));
    // Flipped about y 300, the square shows from 200 to 300. It was coloured after the echo was
    // made, so the echo must follow later changes.
    EXPECT_EQ(capture(root, {0, 0, 100, 300}).pixelColor(50, 250), Qt::blue);
}

TEST(Painting, ACanvasTilesABitmapAndDrawsLines) {
    QImage tile(20, 20, QImage::Format_RGB32);
    tile.fill(Qt::red);
    // The temporary painter ends with this statement, before the tile is used.
    QPainter(&tile).fillRect(10, 0, 10, 20, Qt::blue);
    Canvas canvas;
    canvas.fillRect({0, 0, 60, 20}, tile);
    canvas.lineStyle(4, Qt::green);
    canvas.penTo({0, 40});
    canvas.lineTo({60, 40});
    const QImage image = capture(canvas, {0, 0, 60, 50});
    // The tile repeats after 20 pixels: 45 is 5 into it and 55 is 15 into it. The line is 4 thick
    // and covers y 38 to 42.
    EXPECT_EQ(image.pixelColor(45, 10), Qt::red);
    EXPECT_EQ(image.pixelColor(55, 10), Qt::blue);
    EXPECT_EQ(image.pixelColor(30, 40), Qt::green);
    EXPECT_EQ(image.pixelColor(30, 30).alpha(), 0);
}

TEST(Painting, ABitmapIsFilteredWhenStretchedOrTurnedAtAnyQuality) {
    // Black on the left, white on the right: filtered, the seam between them is grey.
    const auto halves = [](int side) {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter(&image).fillRect(0, 0, side / 2, side, Qt::black);
        return bitmap(image);
    };
    struct Case {
        const char* what;
        int side;
        double scale;
        double rotation;
    };
    const Case cases[]{
        {"stretched", 2, 20, 0}, {"stretched and turned", 2, 20, 30}, {"shrunk and turned", 64, 0.3, 20}};
    for (const Quality quality : {Quality::Low, Quality::Medium, Quality::High}) {
        for (const auto& [what, side, scale, rotation] : cases) {
            Stage stage;
            stage.setQuality(quality);
            const Node& shown = stage.addPicture(halves(side)).moveTo(300, 200).setScale(scale).setRotation(rotation);
            // The middle of the picture lies on the seam, and unfiltered it would be pure black or
            // white, which the limits below rule out.
            const QPointF seam = shown.toStage(QPointF(side / 2.0, side / 2.0));
            const int grey = qGray(stage.capture(1, Qt::white).pixel(qFloor(seam.x()), qFloor(seam.y())));
            EXPECT_THAT(grey, testing::AllOf(testing::Gt(30), testing::Lt(225)))
                << what << " at quality " << static_cast<int>(quality);
        }
    }
}

TEST(Text, AlwaysFitsItsBox) {
    const QRectF box(10, 10, 160, 60);
    for (const bool wrap : {false, true}) {
        const Text text("", box, {.family = "Play", .size = 30, .wrap = wrap},
                        "A line far too long for so small a box, ÅÖ");
        const QRectF ink = text.picture()->bounds();
        // Keeps the text from passing merely by shrinking to almost nothing.
        EXPECT_GT(ink.width(), 100);
        EXPECT_TRUE(box.adjusted(-1, -6, 1, 6).contains(ink));
        EXPECT_EQ(ink.height() > 30, wrap);
    }
}

}  // namespace
}  // namespace stage
