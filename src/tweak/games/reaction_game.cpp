/*
 * Times how quickly the player presses the pedal after the light turns green. start() makes the
 * pedal live and schedules the green light, and react() then takes the first press as either a
 * false start or a measured time. Which of the two it is depends on whether the red light is still
 * visible, so the lights are part of the game's state. Both outcomes end in showResult(), whose
 * notice brings back the start button and the red light when it goes. After a valid run the car
 * also drives off, and returns once the notice has gone.
 */
#include "tweak/games/reaction_game.h"

#include "cars/floor_reflection.h"
#include "stage/svg.h"
#include "tweak/games/game_pieces.h"
#include "tweak/games/reaction_rules.h"
#include "ui/heading.h"

namespace tweak {
namespace {

using shell::Sound;

constexpr auto kLights = "tweak/games/start-lights";
constexpr auto kDashboard = "race/dashboard";
constexpr QPointF kPedalCentre{872, 520};
constexpr QPointF kCarOrigin{-145, 345};
constexpr double kCarWidth = 664;
constexpr double kReturnX = -162.05;
constexpr auto kRollTime = 2s;

ui::ButtonSpec startButton() {
    return {.box = {150, 176, 300, 88}, .text = "Start", .icon = "flag", .tone = ui::Tone::Primary, .textSize = 54};
}

}  // namespace

ReactionGame::ReactionGame(Visit& visit)
    : Page("GAMES_REACTIONTIME", visit),
      best_(visit.so, kReactionBestKey, Best::Wins::Lower),
      backdrop_(addPicture(stage::svg("tweak/games/drag-strip"), "rt_scene1_bg")),
      back_(addBackButton("rt_backscene").onPress([this] { closed(); })),
      highscore_(addScore(*this, "RTHighscore", {764, "Best time", "trophy", ui::kSodium})),
      redLight_(addPicture(stage::svg(kLights, "red"), "redLightMC")),
      greenLight_(addPicture(stage::svg(kLights, "green"), "greenLightMC").hide()),
      start_(add<ui::Button>("rt_start", startButton()).onPress([this] { start(); })),
      holder_(add("myCar_RT").setScale(kCarWidth / cars::kViewBox.width())) {
    backdrop_.add<ui::Heading>(
        "", ui::HeadingSpec{.box = {176, 18, 560, 44}, .text = "Hit the gas when the light turns green"});
    cars::addFloorReflection(holder_, 0.2);
    addPedal();
    highscore_.setText(best_.text());
}

void ReactionGame::addPedal() {
    const stage::PicturePtr bay = stage::svg(kDashboard, "pedal-bay");
    // Moves the picture so that its centre, and not its origin, falls on kPedalCentre.
    Node& pedal = addPicture(bay, "rt_react").setHitArea(bay->bounds()).moveTo(kPedalCentre - bay->bounds().center());
    Node& plate = addFrames(pedal, {}, kDashboard, "gaspedal", 2);
    // The plate comes up on any lift, even though the pedal is no longer live by then: react() has
    // switched it off while the finger was still down.
    pedal.on(stage::Touch::Lift, [&plate] { plate.gotoFrame(1); });
    pedal.onPress([this, &plate] {
        if (!pedalLive_) return;
        plate.gotoFrame(2);
        react();
    });
}

void ReactionGame::opened() {
    highscore_.setText(best_.text());
    visit_.collection.lend(visit_.collection.position(), cars::View::Side, holder_);
    // A roll still under way would go on pulling the car away after it is put on the line.
    holder_.stopTweens();
    holder_.moveTo(kCarOrigin);
}

void ReactionGame::start() {
    start_.hide();
    back_.hide();
    // The pedal is live from the start and not from the green light on, since otherwise a false
    // start would go unnoticed.
    pedalLive_ = true;
    red2Green_ = clock().after(redLightTime(root_.random()), [this] {
        showLight(true);
        // Taken in the same callback that shows the green light, so the measured time begins with
        // what the player sees.
        greenAt_ = clock().now();
    });
}

void ReactionGame::showLight(bool green) {
    redLight_.setVisible(!green);
    greenLight_.setVisible(green);
}

void ReactionGame::react() {
    // One press settles a run, and further ones are ignored until start() is called again.
    pedalLive_ = false;
    back_.show();
    if (redLight_.visible()) return falseStart();
    driveOff(reactionTime(greenAt_, clock().now()));
}

void ReactionGame::falseStart() {
    // The green light is still pending at this point. Left connected, it would come on while the
    // result is showing.
    red2Green_.disconnect();
    showResult({.title = "False start", .message = "RETRY", .accent = ui::kFlare}, "Wait for the green light");
}

void ReactionGame::driveOff(double seconds) {
    // The car is fetched once and passed by value to both drives, so the return turns the wheels
    // of the same car that left.
    const cars::Car car = visit_.collection.car();
    // The extra car width takes the whole car past the right edge.
    roll(car, stage::kWidth + kCarWidth, 5, QEasingCurve::InQuint);
    visit_.play(Sound::Accelerate);

    const bool record = best_.offer(seconds);
    if (record) visit_.flush();
    highscore_.setText(best_.text());
    ui::Notice& popup = showResult({.title = "Reaction time", .message = QString::number(seconds, 'f', 4)},
                                   record ? "Seconds: a new best" : "Seconds");
    keep(popup.gone.connect([this, car] { driveBack(car); }));
}

void ReactionGame::driveBack(const cars::Car& car) {
    // Mirrors the car's place to the far side: from the end of the drive, one car width beyond the
    // right edge, it comes to one car width left of the stage.
    holder_.setX(stage::kWidth - holder_.x());
    roll(car, kReturnX, 1, QEasingCurve::OutQuint);
    visit_.play(Sound::Decelerate);
}

ui::Notice& ReactionGame::showResult(ui::NoticeSpec spec, const QString& remark) {
    spec.icon = "reaction";
    spec.size = {440, 190};
    ui::Notice& popup = addResult(root_.stage(), "notification_rt", "showtime", spec, remark);
    // Start stays hidden while the notice is up. The red light has to be back before the next run,
    // or react() would take an early press for a valid one.
    keep(popup.gone.connect([this] {
        start_.show();
        showLight(false);
    }));
    return popup;
}

void ReactionGame::roll(const cars::Car& car, double toX, double turns, QEasingCurve::Type ease) {
    holder_.tween({.x = toX, .time = kRollTime, .ease = ease});
    // Not the holder's tween: the wheels must finish their turns even if the car is put back on the line.
    const auto spin = [car, turns, turned = 0.0](double progress) mutable {
        const double degrees = 360 * turns * progress;
        // turnWheels() is given the step since the last call, while progress tells the whole way
        // so far. With 5 turns, going from 0.1 to 0.15 means from 180 to 270 degrees, so 90 are
        // passed on.
        car.turnWheels(degrees - std::exchange(turned, degrees));
    };
    tween({.time = kRollTime, .ease = ease, .step = spin});
}

}  // namespace tweak
