/*
 * Plays the pigeon game on top of PigeonRound, which holds the counts and the pace. After start(),
 * one timer launches birds and sets itself again, while a frame callback watches for birds that
 * reach the drop line. A released dropping falls to a spot found on the car's silhouette, then
 * land() counts it and makes it wipeable. Once the round is over, gameOver() stops both callbacks,
 * but the round keeps its final counts until the notice has gone.
 */
#include "tweak/games/pigeon_game.h"

#include "stage/capture.h"
#include "stage/svg.h"
#include "stage/transitions.h"
#include "tweak/games/game_pieces.h"
#include "tweak/games/pigeon_pieces.h"

namespace tweak {
namespace {

// The holder is placed here, and onCar() subtracts the same point, so both must use this constant.
constexpr QPointF kCarOrigin{75, 261};
constexpr QPointF kBirdToDropping{20, 85};
constexpr auto kFallTime = 1s;
constexpr double kSilhouetteScale = 0.25;
/// From so many droppings on the car, their count is shown as a warning.
constexpr int kWarningCount = 7;

}  // namespace

PigeonGame::PigeonGame(Visit& visit)
    : Page("GAMES_PIGEONPLOP", visit),
      best_(visit.so, kPigeonBestKey, Best::Wins::Higher),
      backdrop_(addPicture(stage::svg("tweak/games/promenade"), "pp_bg")),
      holder_(add("myCar_PP").moveTo(kCarOrigin).setCached(true)),
      back_(addBackButton("pp_backscene").onPress([this] { leave(); })),
      highscore_(addScore(*this, "PPHighscore", {764, "Best", "trophy", ui::kSodium})),
      onCarText_(addScore(*this, "shit_oncarTXT", {380, "On the car", "view-side", ui::kFlare})),
      wipedText_(addScore(*this, "shit_wipesTXT", {572, "Wiped", "star", ui::kCash})),
      birdsText_(addScore(*this, "bird_countTXT", {188, "Birds", "pigeon"})),
      droppings_(add("shits")) {
    highscore_.setText(best_.text());
}

void PigeonGame::opened() {
    highscore_.setText(best_.text());
    visit_.collection.lend(visit_.collection.position(), cars::View::Side, holder_);
    startCard_ = &addStartCard(root_.stage(), "notification_ppstartMC").moveTo(stage::kArea.center());
    stage::zoomIn(startCard_->onPress([this] { start(); }), 1500ms);
}

void PigeonGame::leave() {
    // The card hangs on the stage and not on this page, so leaving has to take it away.
    if (startCard_) startCard_->remove();
    closed();
}

void PigeonGame::start() {
    startCard_->remove();
    back_.hide();
    // Taken at the start of a game, from the car that is in the holder by then. At this scale one
    // pixel stands for 4 by 4 units of the stage.
    silhouette_ = stage::capture(holder_, cars::kViewBox, kSilhouetteScale);
    // A fresh round also resets the pace and the drop line, not just the counts.
    round_ = {};
    showCounts();
    timeBird();
    watching_ = clock().everyFrame([this] { watchBirds(); });
}

void PigeonGame::timeBird() {
    // At the last pace there is no delay at all, and a timer without one would never let time move on.
    const base::Millis delay = std::max(round_.nextDelay(root_.random()), stage::Clock::kFrame);
    nextBird_ = clock().after(delay, [this] { launchBird(); });
}

void PigeonGame::launchBird() {
    const Flight flight = round_.launch(root_.random());
    addBird(root_.stage(), flight);
    // The carrier is the reckoned twin of the drawn bird. Both set out now with the same flight,
    // which lets watchBirds() work without asking the drawn node where it is.
    carriers_.push_back({flight, clock().now()});
    showCounts();
    timeBird();
}

void PigeonGame::watchBirds() {
    // The predicate has a side effect: it releases the dropping and has the carrier erased, so a
    // bird drops once. A launch may move the line meanwhile. If a bird is at 600 and the new line
    // is 799, it lets go at once, at 600.
    std::erase_if(carriers_, [this](const Carrier& carrier) {
        const QPointF bird = carrier.flight.positionAfter(clock().now() - carrier.launched);
        const bool due = round_.releasesAt(bird.x());
        if (due) release(bird);
        return due;
    });
}

void PigeonGame::release(QPointF bird) {
    Node& dropping = addDropping(droppings_, round_.birds()).moveTo(bird + kBirdToDropping);
    // The fall aims straight down from the dropping's x. landingSpot() moves the aim if that would
    // miss the car.
    const QPointF aim(dropping.x(), landingHeight(root_.random()));
    const QPointF spot = landingSpot(aim, [this](QPointF point) { return onCar(point); });
    dropping.tween({.x = spot.x(), .y = spot.y(), .time = kFallTime, .done = [this, &dropping] { land(dropping); }});
}

bool PigeonGame::onCar(QPointF point) const {
    // For example, the point (275, 361) lies (200, 100) from the car's origin and so maps to pixel
    // (50, 25). Points outside the picture count as a miss, and so do pixels that are at most half
    // opaque.
    const QPoint pixel = ((point - kCarOrigin) * kSilhouetteScale).toPoint();
    return silhouette_.valid(pixel) && silhouette_.pixelColor(pixel).alphaF() > 0.5F;
}

void PigeonGame::land(Node& dropping) {
    visit_.play(shell::Sound::Plop);
    round_.land();
    showCounts();
    // The dropping that reaches the limit is cleared by gameOver() along with the layer, so it
    // must not be touched after this line.
    if (round_.over()) return gameOver();
    splat(dropping);
    // The handler is added on landing, so a falling dropping cannot be wiped, and a wipe follows
    // the land() that counted it.
    dropping.onPress([this, &dropping] { wipe(dropping); });
}

void PigeonGame::wipe(Node& dropping) {
    addGlint(*this, dropping.position());
    dropping.remove();
    round_.wipe();
    showCounts();
}

void PigeonGame::gameOver() {
    // Both callbacks stop before the carriers are cleared, so no further bird is launched or
    // releases anything. Birds already drawn on the stage finish their flight by themselves.
    nextBird_.disconnect();
    watching_.disconnect();
    carriers_.clear();
    droppings_.clear();
    back_.show();

    const bool record = best_.offer(round_.wiped());
    // offer() leaves the store unflushed, so a new best is written out here.
    if (record) visit_.flush();
    highscore_.setText(best_.text());

    const ui::NoticeSpec spec{
        .title = "Game over", .message = wipedText_.text(), .icon = "pigeon", .size = {440, 190}, .stay = 5s};
    ui::Notice& popup =
        addResult(root_.stage(), "notification_ppscore", "wipes_score", spec, record ? "Wiped: a new best" : "Wiped");
    keep(popup.gone.connect([this] {
        // A quick player is already in the next game.
        if (!round_.over()) return;
        round_ = {};
        showCounts();
    }));
}

void PigeonGame::showCounts() {
    onCarText_.setStyle(onCarText_.style().coloured(round_.onCar() >= kWarningCount ? ui::kFlare : ui::kWhite));
    onCarText_.setText(QString::number(round_.onCar()));
    wipedText_.setText(QString::number(round_.wiped()));
    birdsText_.setText(QString::number(round_.birds()));
}

}  // namespace tweak
