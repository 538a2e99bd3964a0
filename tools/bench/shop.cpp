/*
 * Measures how smoothly two shops paint while a finger drags: a colour slider in the paint shop
 * and a large photo in the decal shop. Both use the same to-and-fro drag, which times one move per
 * frame. The paint shop also gives the frame times of its sliding areas and the number of repaints
 * while nothing is touched.
 */
#include <QImage>

#include "bench.h"

namespace bench {
namespace {

constexpr int kDragFrames = 200;

void enterSideOn(Play& game, const QString& shop) {
    game.play(QString("include parts/career.inc\ninclude parts/go-shop.inc\ntap shop_%1\nuntil screen frame_%1\n"
                      "tap %1_sideview\nwait 2000")
                  .arg(shop));
}

/// Times each move of a finger that goes to and fro on `piece`.
std::vector<double> dragFrames(Play& game, const QString& piece) {
    constexpr int kStroke = 50;
    game.play("press " + piece);
    std::vector<double> frames;
    frames.reserve(kDragFrames);
    for (int frame = 0; frame < kDragFrames; ++frame) {
        // The direction turns every 50 frames: frames 0 to 49 move by -3, frames 50 to 99 by 3,
        // and so on. The 200 frames make two round trips whose moves add up to zero.
        frames.push_back(game.timeSteps(QString("drag %1 %2 0").arg(piece).arg(frame / kStroke % 2 == 0 ? -3 : 3)));
    }
    game.play("release " + piece);
    return frames;
}

void paintShop() {
    Play game;
    enterSideOn(game, "paint");
    report("paint_frame_p99_ms", p99(dragFrames(game, "mySlider_Red.sliderKnob")));

    std::vector<double> slides;
    // The body comes up twice, so that each tap leads to another area than the one before.
    for (const char* area : {"trunk", "body", "springs", "body"}) {
        game.play(QString("tap shop_paint_%1").arg(area));
        game.paint();
        std::ranges::copy(game.timeFrames(base::Millis(1000)), std::back_inserter(slides));
    }
    report("carousel_frame_p99_ms", p99(slides));

    // A second passes before the count starts, so that what remains of the last slide is not taken
    // for idle repainting.
    game.timeFrames(base::Millis(1000));
    const std::int64_t before = game.rig().stage().repaints();
    game.timeFrames(base::Millis(5000));
    report("paint_idle_repaints", static_cast<double>(game.rig().stage().repaints() - before));
}

double decalDrag() {
    Play game;
    enterSideOn(game, "decals");
    const QString path = game.rig().dataFolder() + "/photo.png";
    QImage photo(2048, 1536, QImage::Format_RGB32);
    photo.fill(Qt::cyan);
    photo.save(path);
    game.play("pick " + path + "\ntap decals_nextstep\nuntil shown adjustDecal\nwait 7000");
    return p99(dragFrames(game, "adjustDecal"));
}

const Benchmark kShop("shop", [] {
    paintShop();
    report("decal_frame_p99_ms", decalDrag());
});

}  // namespace
}  // namespace bench
