/*
 * Draws and animates the birds, droppings, glints and start card, leaving the rules to the game.
 * Birds and glints remove themselves when their tween is done, so the caller need not keep them. A
 * dropping is different: the game moves it, calls splat() when it lands and removes it when it is
 * wiped.
 */
#include "tweak/games/pigeon_pieces.h"

#include "stage/clip.h"
#include "stage/svg.h"
#include "tweak/games/game_pieces.h"
#include "ui/button.h"
#include "ui/paint.h"

namespace tweak {
namespace {

constexpr auto kArt = "tweak/games/pigeon";
constexpr int kWingFrames = 8;
constexpr base::Millis kWingFrame = 50ms;
/// The share of its flight in which a bird fades in, and out: it is not quite off the stage at either end.
constexpr double kFadeShare = 0.025;
constexpr int kSplats = 3;
constexpr QSizeF kWipeArea{68, 68};

}  // namespace

void addBird(stage::Node& sky, const Flight& flight) {
    stage::Node& bird = sky.add("bird").moveTo(Flight::kFromX, flight.y);
    stage::Node& wings = addFrames(bird, "birdMC", kArt, "bird", kWingFrames);
    // The time is copied because the flight is a reference that may be gone before the tween ends.
    const auto flap = [&bird, &wings, time = flight.time](double progress) {
        // Elapsed time over the frame time gives the wing beat. A quarter of a second into a
        // flight is 250 / 50 = 5 beats, which shows frame 6.
        wings.gotoFrame(1 + static_cast<int>(time * progress / kWingFrame) % kWingFrames);
        bird.setAlpha(std::min(1.0, std::min(progress, 1 - progress) / kFadeShare));
    };
    // Sets the bird fully transparent at once, without waiting for the tween's first step.
    flap(0);
    // This has to keep to the course that Flight::positionAfter() reckons, or droppings would
    // appear away from their bird.
    bird.tween({.x = Flight::kToX, .time = flight.time, .step = flap, .done = [&bird] { bird.remove(); }});
}

stage::Node& addDropping(stage::Node& layer, int serial) {
    return layer.add<stage::Flipbook>("shitMC", 2, [serial](int frame) {
        // Serial 7 gives 1 + 7 % 3 = 2, thus "splat-2".
        return stage::svg(kArt, frame == 1 ? "dropping" : QString("splat-%1").arg(1 + serial % kSplats));
    });
}

void splat(stage::Node& dropping) {
    dropping.gotoFrame(2).setHitArea(ui::centred(kWipeArea)).setScale(0.5, 0.3);
    dropping.tween({.scaleX = 1, .scaleY = 1, .time = 220ms, .ease = QEasingCurve::OutBack});
}

void addGlint(stage::Node& parent, QPointF spot) {
    stage::Node& glint = parent.addPicture(stage::svg(kArt, "glint")).moveTo(spot).setScale(0.5);
    glint.tween({.scaleX = 1.2, .scaleY = 1.2, .time = 350ms, .ease = QEasingCurve::OutCubic});
    // The fade also removes the glint, so the growth beside it must not take longer than this.
    glint.tween({.alpha = 0, .time = 350ms, .ease = QEasingCurve::InQuad, .done = [&glint] { glint.remove(); }});
}

stage::Node& addStartCard(stage::Node& parent, const std::string& name) {
    stage::Node& card = parent.add(name);
    auto& panel = card.add<ui::Panel>("", ui::PanelSpec{.box = ui::centred({540, 250}), .title = "Pigeon plop"});
    panel.addPicture(ui::glowPicture({104, 88}, ui::faded(ui::kIon, 0.4))).moveTo(112, 142);
    panel.addPicture(stage::svg(kArt, "bird-2")).moveTo(76, 56).setScale(1.6);
    panel.addPicture(stage::svg(kArt, "dropping")).moveTo(132, 214);
    // The number in this text has to agree with PigeonRound::kLimit.
    panel.add<stage::Text>("", QRectF(226, 56, 294, 104), ui::bodyStyle(21).wrapped(),
                           "Tap the droppings to wipe them off. Ten on your car at once and the pigeons win.");
    // No handler is attached here: the game listens for a press on the card as a whole.
    panel.add<ui::Button>(
        "", ui::ButtonSpec{.box = {230, 170, 280, 58}, .text = "Tap to start", .tone = ui::Tone::Primary});
    return card;
}

}  // namespace tweak
