/*
 * Builds a row of tiles, marks the chosen one by size and with a pointer, and slides the row to
 * centre a pressed tile. The tiles themselves move, not the carousel, so an option's x is its
 * present place on the stage. `choose` marks without sliding; a press does both.
 */
#include "ui/carousel.h"

#include "stage/stage.h"
#include "ui/paint.h"

namespace ui {

namespace {

constexpr double kGap = 11;
constexpr double kMargin = 64;
constexpr double kChosenScale = 1.14;

/// Darkens the floor behind the row.
stage::PicturePtr band(double tileHeight) {
    const QRectF box(0, -tileHeight / 2 - 26, stage::kWidth, tileHeight + 52);
    return shared(Look("carousel band"), box, [box](QPainter& painter) {
        painter.fillRect(
            box,
            downwards(box,
                      {{0, faded(kInk, 0)}, {0.4, faded(kInk, 0.5)}, {0.85, faded(kInk, 0.7)}, {1, faded(kInk, 0)}}));
    });
}

stage::PicturePtr pointer() {
    return shared(Look("carousel pointer"), {-10, 0, 20, 9}, [](QPainter& painter) {
        painter.fillPath(polyline({{-10, 0}, {10, 0}, {0, 9}}), kSodium);
    });
}

}  // namespace

Carousel::Carousel(std::string name, const CarouselSpec& spec) : Choice(std::move(name)) {
    setPicture(band(spec.tile.height())).setY(spec.y);
    const double pitch = spec.tile.width() + kGap;
    const double span = pitch * static_cast<double>(std::ssize(spec.entries) - 1);
    // A short row is centred. A long one starts at the margin instead and runs off the right side.
    double x = std::max(kMargin, std::round((stage::kWidth - span) / 2));
    for (const Entry& entry : spec.entries) {
        addOption<Button>(entry.name, entry.button(centred(spec.tile).translated(x, 0), Layout::Tile));
        x += pitch;
    }
    const double below = spec.tile.height() / 2 + 3;
    // The pointer first hangs on tile 0, so there must be at least one entry. It has to exist
    // before `choose`, which uses it.
    pointer_ = &button(0).addPicture(pointer()).moveTo(-below * kLean, below);
    Carousel::choose(spec.chosen);
}

void Carousel::choose(int index) {
    Choice::choose(index);
    for (int other = 0; other < count(); ++other) option(other).setScale(other == index ? kChosenScale : 1);
    pointer_->setVisible(index != kNone);
    // Moving the pointer to the new tile makes it scale and slide along with that tile.
    if (index != kNone) option(index).adopt(pointer_->detach());
}

void Carousel::slideTo(int index) {
    // One shift for all the tiles keeps their spacing.
    const double shift = std::ceil(stage::kWidth / 2 - option(index).x());
    for (int other = 0; other < count(); ++other) {
        option(other).tween({.x = option(other).x() + shift, .time = 1s, .ease = QEasingCurve::OutBack});
    }
}

// A locked tile is not chosen, but the row still slides to it.
void Carousel::pick(int index) {
    Choice::pick(index);
    slideTo(index);
}

}  // namespace ui
