/*
 * Runs the filling game from the choice of an octane to the comparison with the best. fillup()
 * creates the Fill, startWatch() lets a clock tick it while a finger holds the handle, and
 * stopWatch() settles the result and drops it. Two optionals carry the state: fill_ says whether
 * there is something to pump, and fingerOnHandle_ whether pumping is going on and by which finger.
 * The cover's frames follow the same course, and reset() brings the page back to having no octane.
 */
#include "tweak/games/gas_game.h"

#include "platform/audio.h"
#include "stage/svg.h"
#include "tweak/games/game_pieces.h"
#include "tweak/pieces.h"
#include "ui/paint.h"

namespace tweak {
namespace {

using shell::Sound;
using stage::ColourTransform;
using stage::Touch;

constexpr auto kArt = "tweak/games/gas";
constexpr QColor kLampOn{0, 255, 0};
constexpr QColor kLampOff{51, 51, 51};
constexpr QRectF kHandleArea{530, 240, 220, 190};
constexpr QRectF kFirstOctane{66, 458, 124, 92};
constexpr double kOctanePitch = 138;
constexpr double kBackY = 27.4;
constexpr double kBackDrop = 69.5;

ColourTransform flat(career::Rgb colour) {
    return ColourTransform::flat(colour.red, colour.green, colour.blue);
}

}  // namespace

GasGame::GasGame(Visit& visit) : Page("GAMES_GASFILLUP", visit), best_(visit.so, kGasBestKey, Best::Wins::Lower) {
    addPicture(stage::svg("tweak/games/forecourt"), "GFU_bg");
    addPicture(stage::svg(kArt, "station"), "GFU_station");
    addPicture(stage::svg(kArt, "car-fill"), "GFU_carfill");
    addPicture(stage::svg(kArt, "car-outline"), "GFU_caroutline");
    addPicture(stage::svg(kArt, "car-trim"));
    addPicture(stage::svg(kArt, "gas-cap"), "GFU_gascap");
    addHandle();
    addOctanes();
    add<ui::Button>("GFU_reset", ui::ButtonSpec{.box = {346, 366, 118, 48}, .text = "Reset", .tone = ui::Tone::Primary})
        .onPress(unlessFilling([this] { reset(); }));
    // Finished is the last value of Cover, namely 3, and so doubles as the number of frames.
    cover_ = &addFrames(*this, "GFU_block", kArt, "cover", Finished);

    back_ = &add("GFU_backscene").setY(kBackY).onPress(unlessFilling([this] { closed(); }));
    Node& button = back_->adopt(addBackButton({}).detach());
    // The button's new parent already sits at kBackY, so that much is taken off again to keep the
    // button at its intended height.
    button.setY(button.y() - kBackY);
    display_ = &add<GasDisplay>();
    showBest();
}

void GasGame::addHandle() {
    handle_ = &addFrames(*this, "GFU_handleoff", kArt, "handle", 2).setHitArea(kHandleArea);
    handle_->onPress([this](const stage::TouchEvent& press) { startWatch(press); });
    // Sliding off the handle ends the fill just as lifting the finger does.
    for (const Touch kind : {Touch::RollOut, Touch::Lift}) {
        handle_->on(kind, [this](const stage::TouchEvent& leaving) { stopWatch(leaving); });
    }
}

void GasGame::addOctanes() {
    for (std::size_t index = 0; index < kOctanes.size(); ++index) {
        const std::string rating = std::to_string(kOctanes[index].rating);
        // The boxes stand in a row at a fixed pitch: index 2 starts at 66 + 2 * 138 = 342.
        const QRectF box = kFirstOctane.translated(kOctanePitch * static_cast<double>(index), 0);
        Node& button = addFrames(*this, "GFU_octane" + rating, kArt, QString::fromStdString("octane" + rating), 2);
        button.moveTo(box.center()).setHitArea(ui::centred(box.size()));
        buttons_.push_back(&button.on(Touch::Release, unlessFilling([this, index] { fillup(index); })));
        Node& lamp = addPicture(stage::svg(kArt, "lamp"), "GFU_octaneselected" + rating);
        lamps_.push_back(&lamp.moveTo(box.center().x(), box.top() - 19));
        addPicture(stage::svg(kArt, "lamp-glass")).moveTo(lamp.position());
    }
}

std::function<void()> GasGame::unlessFilling(std::function<void()> action) const {
    // The finger is looked up when the returned function runs, not when it is made. Without this
    // check, a reset or a new octane could take away or replace the Fill that the timer is
    // ticking.
    return [this, action = std::move(action)] {
        if (!fingerOnHandle_) action();
    };
}

void GasGame::opened() {
    const career::Rgb paint = visit_.collection.design().colour(career::PaintCategory::Body);
    (*this)["GFU_carfill"].setColour(flat(paint));
    (*this)["GFU_caroutline"].setColour(flat(paint.darker(career::kTweakOutlineShade)));
    if (visit_.animations) bounceIn(*back_, kBackY, -kBackDrop);
    showBest();
}

void GasGame::showBest() {
    display_->showBest(best_.text("$%1 off."));
}

void GasGame::fillup(std::size_t octane) {
    visit_.play(Sound::Beep);
    lamps_[octane]->setColour(ColourTransform::flat(kLampOn));
    for (Node* button : buttons_) button->gotoFrame(button == buttons_[octane] ? 2 : 1);
    cover_->gotoFrame(Armed);
    // A fill that was chosen but not pumped is replaced here, so the new one has its own target
    // and a stopwatch at zero.
    display_->showFill(fill_.emplace(kOctanes.at(octane), root_.random()));
    display_->showInfo("SQUEEZE PUMP");
}

void GasGame::startWatch(const stage::TouchEvent& press) {
    // A second finger must not start another watch, and without a chosen octane there is nothing
    // to tick.
    if (!fill_ || fingerOnHandle_) return;
    fingerOnHandle_ = press.finger;
    // The octane sets the pace. At 87 a tick takes 10 ms, and 99 ticks make one second on the
    // stopwatch, so $5.00 at 1.25 a second is reached after 4 * 99 = 396 ticks.
    mainTimer_ = clock().every(fill_->octane().difficulty, [this] {
        fill_->tick();
        display_->showFill(*fill_);
    });
    handle_->gotoFrame(2);
    display_->showInfo("FILLING UP");
    // The sound loops without end, so it lasts until stopWatch() or the destructor stops it.
    pumping_ = visit_.play(Sound::GasFill, {.loops = platform::Audio::kForever});
}

void GasGame::stopWatch(const stage::TouchEvent& leaving) {
    // An empty optional differs from any finger, so a Lift that follows a RollOut ends here, as
    // does another finger's. Past this line fill_ is set, because startWatch() requires it and
    // unlessFilling() guards it meanwhile.
    if (fingerOnHandle_ != leaving.finger) return;
    fingerOnHandle_.reset();
    pumping_.stop();
    mainTimer_.disconnect();
    cover_->gotoFrame(Finished);
    handle_->gotoFrame(1);
    display_->showInfo(fill_->resultText());
    // An overfilled tank gives no figure and cannot become the best. With a target of $5, 392
    // ticks at octane 87 cost 3.95 * 1.25 = 4.9375, so 0.06 is offered.
    if (const auto off = fill_->dollarsOff(); off && best_.offer(*off)) display_->showBest(best_.text("$%1 off"));
    // Dropping the fill makes the handle dead until an octane is chosen again.
    fill_.reset();
}

void GasGame::reset() {
    visit_.play(Sound::Beep);
    for (Node* lamp : lamps_) lamp->setColour(ColourTransform::flat(kLampOff));
    for (Node* button : buttons_) button->gotoFrame(1);
    cover_->gotoFrame(NoOctane);
    display_->blank();
    fill_.reset();
}

}  // namespace tweak
