/*
 * Shows one street spot at a time, with its picture, the player's car and the wins so far, and
 * starts a race there. The spot on view is `atSpot` on the shared RaceCard, so it is also the one
 * that the race finds. The arrows change it and call checkSpotLocked, which refreshes everything
 * that depends on the spot.
 */
#include "racing/menus/spots_screen.h"

#include "career/numbers.h"
#include "cars/standing.h"
#include "racing/race_entry.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "stage/svg.h"
#include "ui/heading.h"
#include "ui/panel.h"

namespace racing {
namespace {

using career::kSpotCount;
using career::kWinsToClearSpot;

constexpr std::array<const char*, kSpotCount> kSpotNames{"SCHOOL", "WAREHOUSE", "ROOFTOP", "DESERT", "CAR MEET"};
/// The spots' pictures are the show-off's last five backgrounds.
constexpr int kBackgroundsBefore = 7;
constexpr double kSpotReward = 1000;

constexpr QPointF kCarFloor{480, 516};
constexpr double kCarScale = 0.72;
constexpr QRectF kPanelBox{12, 538, 936, 94};
constexpr QRectF kLockBox{270, 390, 420, 96};

// Spots count from 1. A number outside the list makes at() throw.
QString spotName(int spot) {
    return kSpotNames.at(static_cast<std::size_t>(spot - 1));
}

// Spot 1 takes background 8 and spot 5 takes background 12.
stage::PicturePtr spotPicture(int spot) {
    return stage::svg(QString("backgrounds/%1").arg(kBackgroundsBefore + spot));
}

}  // namespace

SpotsScreen::SpotsScreen(shell::GameRoot& root)
    : CareerScreen(root),
      card_(root.visit<RaceCard>()),
      display_(add<stage::Flipbook>("spots_display", kSpotCount, spotPicture)) {
    // The car is a child of the display, beside the flipbook's pictures, so turning to another
    // spot need not build it again.
    car_ = &cars::stand(display_.add("spot_car"), cars::View::Side, kCarFloor, kCarScale);
    showDrivenCar(cars::CarDisplayTarget::Racing, *car_);
    addLock();
    add<ui::Heading>("", ui::HeadingSpec{.text = "Street spots", .shaded = true});
    previous_ = &addArrow("spot_prev", 20, -1);
    next_ = &addArrow("spot_next", 876, 1);
    addPanel();
    // This has to come last, as it uses the pointers that addLock, addArrow and addPanel have set.
    checkSpotLocked();
}

void SpotsScreen::addLock() {
    // The shade covers the whole stage area, and the notice is its child, so showing or hiding
    // `lock_` deals with both.
    lock_ = &display_.addPicture(stage::filled(stage::kArea, ui::faded(ui::kInk, 0.5)), "spot_locked");
    auto& notice = lock_->add<ui::Panel>("", ui::PanelSpec{.box = kLockBox, .accent = ui::kSodium});
    notice.add<ui::Icon>("", ui::IconSpec{.icon = "lock", .centre = {56, 48}, .size = 60, .colour = ui::kSodium});
    notice.add<stage::Text>("", QRectF(104, 14, 300, 40), ui::headingStyle(38), "Locked");
    lockHint_ = &notice.add<stage::Text>("", QRectF(104, 54, 300, 26), ui::bodyStyle(19, ui::kMist));
}

void SpotsScreen::addPanel() {
    auto& panel = add<ui::Panel>("", ui::PanelSpec{.box = kPanelBox});
    number_ = &panel.add<stage::Text>("", QRectF(26, 14, 200, 18), ui::captionStyle());
    name_ = &panel.add<stage::Text>("spot_current", QRectF(24, 34, 210, 46), ui::headingStyle(46));

    panel.add<stage::Text>("", QRectF(256, 14, 200, 18), ui::captionStyle(), "Wins here");
    streak_ =
        &panel.add<stage::Text>("spot_streak", QRectF(250, 34, 44, 46), ui::headingStyle(46, ui::kSodium).centred());
    // One segment for each win that the spot needs.
    meter_ = &panel.add<ui::Meter>(
        "", ui::MeterSpec{.box = {304, 47, 210, 20}, .colour = ui::kSodium, .segments = kWinsToClearSpot});

    addReward(panel, "spot_reward", {550, 14}).setText(career::numberText(kSpotReward));
    race_ = &panel.add<ui::Button>("spot_race", raceButton({724, 18, 188, 58})).onPress([this] { spot_raceHandler(); });
}

stage::Node& SpotsScreen::addArrow(std::string name, double x, int step) {
    const ui::ButtonSpec spec = ui::arrowButton({x, 400, 64, 76}, step);
    return add<ui::Button>(std::move(name), spec).onPress([this, step] {
        root_.play(shell::Sound::Select);
        // No clamp is needed, because checkSpotLocked hides the arrow that would lead below 1 or
        // above kSpotCount.
        card_.atSpot += step;
        checkSpotLocked();
    });
}

void SpotsScreen::checkSpotLocked() {
    const int spot = card_.atSpot;
    const bool open = career_.spotsProgress.open(spot);
    display_.gotoFrame(spot);
    car_->setVisible(open);
    // Hiding the button is what keeps a locked spot from being raced; spot_raceHandler does not
    // ask again.
    race_->setVisible(open);
    lock_->setVisible(!open);
    // The hint names the spot before this one, so it relies on spot 1 being open: there is no spot
    // 0 to name.
    if (!open)
        lockHint_->setText(QString("Reach %1 wins at the %2.").arg(kWinsToClearSpot).arg(spotName(spot - 1).toLower()));
    previous_->setVisible(spot > 1);
    next_->setVisible(spot < kSpotCount);

    // Wins beyond the goal are not counted, so the meter never goes past 1.
    const int wins = std::min(career_.spotsProgress.wins(spot), kWinsToClearSpot);
    number_->setText(QString("Spot %1 of %2").arg(spot).arg(kSpotCount));
    name_->setText(spotName(spot));
    streak_->setText(QString::number(wins));
    // Without the cast this would be a division of whole numbers, and the meter would stay at 0
    // until the last win.
    meter_->setValue(static_cast<double>(wins) / kWinsToClearSpot);
}

// The mode is not set here: RaceMenu puts it on the card when the row for the spots is pressed.
// The reward is the same at each spot.
void SpotsScreen::spot_raceHandler() {
    if (!checkFuel(session_)) return;
    root_.play(shell::Sound::Select);
    card_.race_reward = kSpotReward;
    root_.go(shell::ScreenId::Racing);
}

}  // namespace racing
