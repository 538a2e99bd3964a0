/*
 * Offers the race modes as menu rows and writes the choice to the RaceCard that the later screens
 * read. A pressed row is first checked for a car and for fuel. The wager row then opens a panel,
 * and the other rows leave straight away. From the panel, wagerraceTouch checks the bet against
 * the player's money, stores it as the reward and leaves by the same raceAnimation.
 */
#include "racing/menus/race_menu.h"

#include "career/numbers.h"
#include "racing/race_card.h"
#include "racing/race_entry.h"
#include "ui/panel.h"

namespace racing {
namespace {

using shell::ScreenId;

// Indexed by row, so the order must match the rows of raceMenu below. The assertion guards the
// wager row alone.
constexpr std::array kRowModes{RaceMode::Teams, RaceMode::Practice, RaceMode::Daily, RaceMode::Spots};
constexpr int kWagerRow = 2;
static_assert(kRowModes[kWagerRow] == RaceMode::Daily);

// A slider value of 100 gives 784.3, which is rounded up to a wager of 785. At 255 the product is
// 1999.965, which becomes 2000, and the cap holds anything beyond that.
constexpr double kDollarsPerStep = 7.843;
constexpr double kLargestWager = 2000;

constexpr QRectF kWagerBox{400, 366, 540, 206};
/// Beneath the rows, in the menu's coordinates.
constexpr QRectF kBlurb{22, 150, 260, 90};

shell::MenuSpec raceMenu() {
    return {.name = "race_menu",
            .title = "Race",
            .rows = {{{"race_hangouts", "Team races", "team"}, ScreenId::RaceTeams},
                     {{"race_practice", "Practice", "practice"}, ScreenId::Racing},
                     {{"race_daily", "Wager race", "wager"}, ScreenId::Racing},
                     {{"race_spots", "Street spots", "spot"}, ScreenId::RaceSpots}}};
}

}  // namespace

RaceMenu::RaceMenu(shell::GameRoot& root) : MenuScreen(root, raceMenu()) {
    menu().add<stage::Text>("", kBlurb, ui::bodyStyle(19, ui::kMist).centred().wrapped(),
                            "A race burns one unit of fuel. Practice is free.");
    addWagerPanel();
}

void RaceMenu::addWagerPanel() {
    auto& panel = scene().add<ui::Panel>(
        "wager_display", ui::PanelSpec{.box = kWagerBox, .title = "Place your bet", .accent = ui::kCash});
    // Hidden until rowPressed opens it for the wager row.
    wagerPanel_ = &panel.hide();
    wagerSlider_ =
        &panel.add<ui::Slider>("wager_slider", ui::SliderSpec{.box = {42, 58, 456, 48}, .colour = ui::kCash});
    auto& amount = addReward(panel, "wager", {26, 120}, "Winner takes");
    // The listener ignores the value it is handed and asks wager(), so the amount on show is the
    // same one that wagerraceTouch checks and stores.
    const auto showWager = [this, &amount](double) { amount.setText(career::numberText(wager())); };
    wagerSlider_->changed.listen(showWager);
    // Fills in the amount before the slider has been moved.
    showWager(0);
    panel.add<ui::Button>("wager_race", raceButton({304, 126, 210, 58})).onPress([this] { wagerraceTouch(); });
}

void RaceMenu::rowPressed(int row) {
    const bool practice = kRowModes.at(static_cast<std::size_t>(row)) == RaceMode::Practice;
    if (career_.user_carCount == 0 || !career_.drivenCar()) {
        return alert(QString("You don't have a car to %1 with. Purchase one at the dealership.")
                         .arg(practice ? "practice" : "race"));
    }
    // The car is checked before the fuel, and practice skips this second check.
    if (!practice && career_.user_fuel <= 0) return alert("You don't have any fuel. Go buy some at the shop to race.");

    // The wager row does not leave the menu yet. The card keeps its old mode until the bet has
    // been accepted.
    if (row == kWagerRow) {
        menu().choose(row);
        wagerPanel_->show();
    } else {
        raceAnimation(row);
    }
}

double RaceMenu::wager() const {
    return std::min(std::ceil(wagerSlider_->value() * kDollarsPerStep), kLargestWager);
}

void RaceMenu::wagerraceTouch() {
    root_.play(shell::Sound::Select);
    // A bet of exactly all the player's money is accepted. Nothing is taken from the player here.
    if (wager() > career_.user_money)
        return alert("You don't have enough money to cover the bet. Wager a lower amount");
    root_.visit<RaceCard>().race_reward = wager();
    raceAnimation(kWagerRow);
}

// The mode is set only here, so no tap during the slide can turn a race into a wager that was never covered.
void RaceMenu::raceAnimation(int row) {
    root_.visit<RaceCard>().raceMode = kRowModes.at(static_cast<std::size_t>(row));
    leaveBy(row);
}

}  // namespace racing
