/*
 * Builds the tuning screen for the picked car and takes it through a dyno run. Pressing start
 * leads from startRun() by way of the engine sound to startSweep(), where a frame timer steps the
 * sweep until dynoLoop() finds it finished. The acceleration and deceleration sounds form a chain
 * of their own, which moves the car and the rollers but not the measurement. The finished sweep
 * stays in sweep_, so a later save can use it.
 */
#include "workshop/tuning/tuning_screen.h"

#include "shell/picked_car.h"
#include "stage/svg.h"
#include "ui/paint.h"
#include "workshop/tuning/dyno_graph.h"
#include "workshop/tuning/dyno_panel.h"
#include "workshop/tuning/gears_panel.h"
#include "workshop/tuning/rolling_road.h"

namespace workshop {
namespace {

using shell::Sound;

constexpr QRectF kFirstTab{212, 56, 152, 48};
constexpr double kTabPitch = 164;
constexpr base::Millis kPlotInterval = 1s;

}  // namespace

TuningScreen::TuningScreen(shell::GameRoot& root) : CareerScreen(root) {
    addPicture(stage::svg("workshop/dyno"));
    addHeading("Tuning");
    const int slot = root.visit<shell::PickedCar>().user_tempCar;
    career::OwnedCar* owned = career_.car(slot);
    // An empty slot leaves a bare heading and null pointers, which is why the destructor tests
    // tabs_ first.
    if (!owned) return;

    spec_ = &owned->userCar.spec;
    road_ = &add<RollingRoad>(root, career_, slot);
    auto& gears = add<GearsPanel>(root, session_, *spec_);
    dyno_ = &add<DynoPanel>(career_, owned->userCar);
    dyno_->startPressed.listen([this] { startRun(); });
    dyno_->savePressed.listen([this] { career::saveDynoTune(session_, *spec_, dyno_->typedShiftPoint(), sweep_); });

    tabs_ = &add();
    highlight_ = &tabs_->addPicture(stage::filled(ui::polyline({{-16, 27}, {4, 27}, {-6, 36}}), ui::kSodium),
                                    "tuning_category_selected");
    addCategory("tuning_category_gears", "Gears", "gears", gears);
    addCategory("tuning_category_dyno", "Dyno", "speed", *dyno_);
    toggle(categories_.front());
}

// Hidden tabs are the sign of a run still going on, because lockIn() alone changes their
// visibility.
TuningScreen::~TuningScreen() {
    dynoChannel_.stop();
    // A menu that was already sliding can end the screen in mid-run.
    if (tabs_ && !tabs_->visible()) lockIn(false);
}

void TuningScreen::addCategory(const char* name, const char* caption, const char* icon, stage::Node& panel) {
    // Tabs are 152 wide and 164 apart, so the first starts at 212 and the second at 376.
    const QRectF box = kFirstTab.translated(kTabPitch * static_cast<double>(categories_.size()), 0);
    const Category category{&tabs_->add<ui::Button>(name, ui::ButtonSpec{.box = box, .text = caption, .icon = icon}),
                            &panel.hide()};
    categories_.push_back(category);
    // The category is captured by value, since a later push_back() may move the vector's elements.
    category.button->onPress([this, category] {
        root_.play(Sound::Select);
        toggle(category);
    });
}

void TuningScreen::toggle(const Category& category) {
    // Read before the loop changes it: a press on the open tab gives false here and hides every
    // panel.
    const bool opens = !category.panel->visible();
    for (const auto& [button, panel] : categories_) {
        panel->setVisible(opens && panel == category.panel);
        button->setChosen(panel->visible());
    }
    highlight_->setVisible(opens).moveTo(category.button->position());
}

void TuningScreen::startRun() {
    root_.play(Sound::Select);
    const auto shiftPoint = career::acceptShiftPoint(session_, *spec_, dyno_->typedShiftPoint());
    if (!shiftPoint) return;
    road_->dynoCarMovement(false);
    // An earlier run's rollers may still be turning, as they stop with the end of the deceleration
    // sound.
    road_->setRolling(false);
    sweep_.emplace(*spec_, *shiftPoint);
    dyno_->resetDyno();
    lockIn(true);
    playThen(Sound::EngineStart, [this] { startSweep(); });
}

void TuningScreen::startSweep() {
    road_->setRolling(true);
    road_->dynoCarMovement(true);
    // Both timers are kept in sweeping_, so one clear() in dynoLoop() ends them together.
    sweeping_ += clock().everyFrame([this] { dynoLoop(); });
    sweeping_ += clock().every(kPlotInterval, [this] { dyno_->graph().plot(*sweep_); });
    playThen(Sound::Acceleration, [this] {
        road_->dynoCarMovement(false);
        playThen(Sound::Deceleration, [this] { road_->setRolling(false); });
    });
}

void TuningScreen::dynoLoop() {
    if (sweep_->step()) return dyno_->showRevs(*sweep_);
    sweeping_.clear();
    lockIn(false);
    dyno_->dynoResults(*sweep_);
}

void TuningScreen::playThen(Sound sound, std::function<void()> sequel) {
    dynoChannel_.stop();
    dynoChannel_ = root_.play(sound);
    sequel_ = dynoChannel_.onEnd(std::move(sequel));
}

void TuningScreen::lockIn(bool locked) {
    tabs_->setVisible(!locked);
    mode_.menuButton().setVisible(!locked);
}

}  // namespace workshop
