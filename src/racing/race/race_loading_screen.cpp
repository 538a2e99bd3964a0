/*
 * Shows a still picture while memory is freed, then moves on to the race. The picture is a
 * function of its own because RaceScreen covers itself with the same one for its first frame,
 * which hides the change of screens.
 */
#include "racing/race/race_loading_screen.h"

#include "racing/race/housekeeping.h"
#include "shell/start/start_art.h"
#include "ui/paint.h"

namespace racing {
namespace {

constexpr base::Millis kWait = 500ms;
constexpr QRectF kBand{0, 440, stage::kWidth, 168};

/// A dark band with chequered hems.
void paintBand(QPainter& painter) {
    constexpr double kSquare = 12;
    painter.fillRect(kBand, ui::faded(ui::kInk, 0.88));
    ui::paintGlow(painter, kBand.center(), {460, kBand.height() / 2}, ui::faded(ui::kViolet, 0.55));
    const QColor clear = ui::faded(ui::kWhite, 0);
    const QBrush fading = ui::across(kBand, {{0, clear}, {0.5, ui::kWhite}, {1, clear}});
    // Each hem is two rows of 12, so the lower one starts 24 above the band's bottom, at 584. Even
    // columns fill the upper row and odd ones the lower, which makes the chequer.
    for (const double top : {kBand.top(), kBand.bottom() - 2 * kSquare}) {
        for (int column = 0; column * kSquare < kBand.width(); ++column)
            painter.fillRect(QRectF(column * kSquare, top + column % 2 * kSquare, kSquare, kSquare), fading);
    }
}

}  // namespace

stage::Node& addLoadingPicture(stage::Node& screen) {
    stage::Node& picture = screen.add("loadingRaceData").setTouchable(stage::Touchable::Solid).setHitArea(stage::kArea);
    shell::addCity(picture);
    picture.addPicture(ui::shared(ui::Look("race loading band"), kBand, paintBand));
    picture.add<stage::Text>("", QRectF(0, kBand.top() + 36, stage::kWidth, 72), ui::headingStyle(76).centred(),
                             "To the start line");
    picture.add<stage::Text>("", QRectF(0, kBand.top() + 110, stage::kWidth, 24),
                             ui::captionStyle(16, ui::kSodium).centred(), "Loading race");
    return picture;
}

RaceLoadingScreen::RaceLoadingScreen(shell::GameRoot& root) : CareerScreen(root) {
    mode_.showInterface(false);
    addLoadingPicture(*this);
    // Halfway through the wait, the picture has had time to appear before the clearing starts. The
    // rasters go first because freeWorkingMemory() ends by returning free memory to the platform,
    // and theirs can then go with it.
    after(kWait / 2, [] {
        freeUnseenRasters();
        freeWorkingMemory();
    });
    after(kWait, [this] { root_.go(shell::ScreenId::RacingLoaded); });
}

}  // namespace racing
