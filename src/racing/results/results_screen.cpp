/*
 * Settles the finished race while the screen is being built, then shows the figures and the
 * buttons that lead on. The constructor works out the outcome from the card and the result, and
 * that outcome decides the sound, the settlement, the panel and the buttons. Since settling is
 * part of construction, the screen must be built once for each finished race.
 */
#include "racing/results/results_screen.h"

#include "career/numbers.h"
#include "racing/race_entry.h"
#include "racing/results/results_display.h"
#include "stage/svg.h"

namespace racing {
namespace {

using shell::ScreenId;
using ui::Tone;

constexpr double kButtonHeight = 60;
constexpr double kButtonGap = 14;
constexpr double kButtonInset = 8;

}  // namespace

ResultsScreen::ResultsScreen(shell::GameRoot& root) : CareerScreen(root) {
    const RaceCard& card = root.visit<RaceCard>();
    const RaceResult& result = root.visit<RaceResult>();
    const Outcome outcome = outcomeOf(card, result);

    mode_.showInterface(true);
    if (outcome == Outcome::Won) root.play(shell::Sound::RaceWin);
    if (outcome == Outcome::Lost) root.play(shell::Sound::RaceLost);
    // Takes the fuel now, so the check behind the rematch button later sees what is left.
    settleRace(session_, card, outcome);

    auto& display = add<ResultsDisplay>(
        "results_display",
        ResultFigures{.outcome = outcome,
                      .reward = career::numberText(prizeOf(card)),
                      .time = career::numberText(result.race_time),
                      .speed = QString::number(result.race_speed) + (career_.imperial() ? "MPH" : "KMH")});
    // The introduction leaves the car's holder empty. A win there shows a cup instead, a loss
    // neither.
    if (card.raceMode != RaceMode::Intro) {
        showDrivenCar(cars::CarDisplayTarget::Results, display.car());
    } else if (outcome == Outcome::Won) {
        display.addPicture(stage::svg("results/cup"));
    }

    // The buttons start below the panel, whose foot moves with the outcome: it is at 76 + 324 =
    // 400 after a win, which puts the first button at 414, and at 264 after a loss.
    const QRectF& panel = display.panelBox();
    nextButton_ = {panel.left() + kButtonInset, panel.bottom() + kButtonGap, panel.width() - 2 * kButtonInset,
                   kButtonHeight};
    addWaysOn(card.raceMode, outcome);
    showBanner();
}

void ResultsScreen::addWaysOn(RaceMode mode, Outcome outcome) {
    const bool won = outcome == Outcome::Won;
    const bool teams = mode == RaceMode::Teams;
    const bool spots = mode == RaceMode::Spots;
    // These are the two modes for which settleRace() takes no fuel, so their retry button goes
    // straight to the race without checkFuel().
    const bool free = mode == RaceMode::Practice || mode == RaceMode::Intro;

    addWay({"results_rematch", "Rematch", "flag", Tone::Primary}, teams && !won, [this] {
        if (checkFuel(session_)) root_.go(ScreenId::Racing);
    });
    addWay({"results_retry", "Try again", "undo", Tone::Primary}, free && !won, [this] { root_.go(ScreenId::Racing); });
    addWay({"results_team", "Back to the team", "team", won ? Tone::Primary : Tone::Normal}, teams,
           [this] { root_.go(ScreenId::Teams); });
    addWay({"spots_button", "Back to the spots", "spot", Tone::Primary}, spots,
           [this] { root_.go(ScreenId::RaceSpots); });
    addWay({"premiumAd", "Get a premium car", "premium"}, !won,
           [this] { mode_.openSection(shell::Section::Purchases); });

    // A win outside the team and spot races has been offered no button above, so nextButton_ is
    // still the first place and the hint can take it.
    if (won && !teams && !spots) {
        add<stage::Text>("", nextButton_, ui::boldStyle().centred(), "Open the menu, top left, to go on.");
    }
}

void ResultsScreen::addWay(const ui::Entry& entry, bool offered, std::function<void()> action) {
    add<ui::Button>(entry.name, entry.button(nextButton_))
        .setVisible(offered)
        .onPress([this, action = std::move(action)] {
            root_.play(shell::Sound::Select);
            action();
        });
    // Only an offered button moves the place on, by 60 + 14 = 74. A hidden one shares its box with
    // the next button.
    if (offered) nextButton_.translate(0, kButtonHeight + kButtonGap);
}

}  // namespace racing
