/*
 * Runs a race from the loading picture to the results. Ignition starts the countdown, whose end
 * calls go(), and from then on a single frame callback moves the player, watches the redline,
 * moves the opponent and updates the length bar. The race ends through raceOver() when either car
 * finishes or the engine blows; it records the result and leaves after the flag has waved.
 */
#include "racing/race/race_screen.h"

#include "racing/physics/readings.h"
#include "racing/race/housekeeping.h"
#include "racing/race/race_help.h"
#include "racing/race/race_loading_screen.h"

namespace racing {
namespace {

// userLoop() adds kDt to the race time once a frame, so the clock and the physics would drift from
// real time if the two rates differed.
static_assert(kDt == 1.0 / stage::Clock::kFramesPerSecond, "The cars take one step a frame.");

constexpr double kBarTop = 13;
constexpr base::Millis kLeaveAfter = 950ms;

}  // namespace

RaceScreen::RaceScreen(shell::GameRoot& root)
    : RaceScreen(root, lineUp(root.visit<RaceCard>(), shell::sessionOf(root).career(), root.random())) {}

RaceScreen::RaceScreen(shell::GameRoot& root, LineUp cars)
    : CareerScreen(root),
      view_(root.stage(), vars_, root.random(), std::move(cars.player.drawing),
            cars.opponent ? std::move(cars.opponent->drawing) : nullptr),
      raceLengthMC_(
          add<RaceLengthBar>(cars.player.colour, cars.opponent ? std::optional(cars.opponent->colour) : std::nullopt)),
      fullDashboard_(add("fullDashboard").moveTo(stage::kWidth / 2, stage::kHeight)),
      dashboard_(fullDashboard_.add<Dashboard>(cars.player.spec.maxRPM, cars.player.nitrous, career_.imperial())),
      cockpit_(root, cars.player, dashboard_, vars_),
      controls_(fullDashboard_, cockpit_, cars.player.nitrous),
      start_countdown_(add<Countdown>()),
      final_flag_(add<FinalFlag>()) {
    freeWorkingMemory();
    raceLengthMC_.moveTo(stage::kWidth / 2, kBarTop);
    // Only the drawing was moved out of the opponent above. The optional itself still holds a
    // value, so this test and the spec remain valid.
    if (cars.opponent) opponent_.emplace(cars.opponent->spec);
    const bool keyboard = root.getOS() == platform::OS::CPU;
    if (keyboard) controls_.labelKeys();

    cockpit_.ignited.listen([this] {
        freeUnseenRasters();
        dashboard_.switchOn(career_.user_fuel);
        start_countdown_.startCountdown([this] { go(); });
    });
    cockpit_.throttled.listen([this] { start_countdown_.hide(); });
    cockpit_.blown.listen([this] {
        // The frame loop is cut first, so no later frame can move the cars or end the race a
        // second time.
        loops_.disconnect();
        raceOver();
    });

    // The first time, the keys stay unconnected until the help is closed, so that pressing Enter
    // behind the page can't turn the starter. Setting the flag there means that later races skip
    // the page.
    if (career_.initialRace) {
        controls_.takeKeys(root.stage().input());
    } else {
        addRaceHelp(*this, keyboard, [this] {
            career_.initialRace = true;
            controls_.takeKeys(root_.stage().input());
        });
    }
    // The view is ready as soon as it is made, so the picture goes with the first frame.
    viewCheck_ = clock().everyFrame([this, &loadingRaceData = addLoadingPicture(*this)] {
        loadingRaceData.remove();
        viewCheck_.disconnect();
    });
}

void RaceScreen::go() {
    cockpit_.go();
    loops_ = clock().everyFrame([this] {
        userLoop();
        cockpit_.revLoop();
        if (opponent_ && cockpit_.raceStarted()) opponentLoop();
        raceLengthMC_.showDistances(cockpit_.car().distance(), opponent_ ? opponent_->distance() : 0);
    });
}

/// Both loops look for the finish before they move, so it is noticed a frame late. A beaten player rolls on.
void RaceScreen::userLoop() {
    if (!cockpit_.car().finished()) {
        time_ += kDt;
        cockpit_.userLoop();
    } else if (cockpit_.raceStarted()) {
        raceOver();
    }
}

void RaceScreen::opponentLoop() {
    opponent_->shiftAutomatically();
    if (opponent_->finished()) raceOver();
    opponent_->step(true);
    vars_.opponent_velocity = opponent_->velocity() * kDisplayFactor;
}

// The result is taken before finish() acts on the cockpit. A blown engine loses even from the
// lead, and equal distances don't count as a win; in practice race_winner is left untouched.
void RaceScreen::raceOver() {
    RaceResult& result = root_.visit<RaceResult>();
    result.race_time = timeReading(time_);
    result.race_speed = speedReading(cockpit_.car().velocity(), career_.imperial());
    if (opponent_) result.race_winner = !vars_.engineBlown && cockpit_.car().distance() > opponent_->distance();

    cockpit_.finish();
    final_flag_.wave();
    after(kLeaveAfter, [this] {
        // Brings back the interface that RaceLoadingScreen hid.
        mode_.showInterface(true);
        root_.go(shell::ScreenId::Results);
    });
}

}  // namespace racing
