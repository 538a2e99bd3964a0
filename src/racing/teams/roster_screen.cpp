/*
 * Shows one team and lets the player choose whom to race. The RaceCard, held by reference, brings
 * the team in and carries the chosen racer and the reward out to the race. A press on a slot goes
 * to racerTouch(), which passes an unlocked racer on to pick() and answers a locked one with an
 * alert. pick() changes the card, the car, the panel and the outlines together, so they agree on
 * who is chosen.
 */
#include "racing/teams/roster_screen.h"

#include "career/numbers.h"
#include "cars/floor_reflection.h"
#include "cars/standing.h"
#include "racing/opponents/opponent.h"
#include "racing/opponents/racers.h"
#include "racing/race_entry.h"
#include "racing/teams/team_art.h"
#include "racing/teams/teams.h"
#include "stage/clip.h"
#include "ui/heading.h"
#include "ui/panel.h"

namespace racing {
namespace {

constexpr QPointF kCarFloor{384, 380};
constexpr double kCarScale = 0.88;
constexpr QPointF kLogoCentre{852, 142};
constexpr double kLogoScale = 0.92;
constexpr QRectF kFirstSlot{24, 404, 72, 84};
// Leaves 8.5 between tiles 72 wide. The ninth starts at 24 + 8 * 80.5 = 668 and ends at 740, clear
// of the leader's box at 764.
constexpr double kSlotPitch = 80.5;
constexpr QRectF kLeaderBox{764, 228, 180, 260};
/// It ends above the alerts, which the racers' locks and the look under the hood raise.
constexpr QRectF kPanelBox{12, 496, 936, 76};

}  // namespace

// team_ is initialised from card_, so card_ must stay declared before it.
RosterScreen::RosterScreen(shell::GameRoot& root)
    : CareerScreen(root), card_(root.visit<RaceCard>()), team_(card_.team_selection) {
    addHangout();
    addSlots();
    addPanel();
    // Comes last because it writes through car_, boss_ and the panel's text pointers, which are
    // null until the calls above have set them.
    pick(racerAt(team_, 1));
}

void RosterScreen::addHangout() {
    // Teams count from 0 and frames from 1, so team 0 is on frame 1 and the callback subtracts the
    // one again.
    add<stage::Flipbook>("team_display", kTeamCount, [](int frame) {
        return teamHangout(frame - 1);
    }).gotoFrame(team_ + 1);
    add<stage::Flipbook>("team_logo", kTeamCount, [](int frame) { return teamLogo(frame - 1); })
        .gotoFrame(team_ + 1)
        .setScale(kLogoScale)
        .moveTo(kLogoCentre);
    car_ = &cars::stand(add("racer_car"), cars::View::Side, kCarFloor, kCarScale);
    cars::addFloorReflection(*car_);
    const Team& team = teamAt(team_);
    add<ui::Heading>("", ui::HeadingSpec{.text = career::toText(team.name), .accent = team.colour, .shaded = true});
}

void RosterScreen::addSlots() {
    // Stops one short of the team's size, since the leader gets the larger slot below.
    for (int place = 1; place < career::kRacersPerTeam; ++place) {
        const int racer = racerAt(team_, place);
        const QRectF box = kFirstSlot.translated((place - 1) * kSlotPitch, 0);
        members_.push_back(&add<MemberSlot>("racermc" + std::to_string(place), box, racer, career_.racerProgress));
        // The racer is captured by value, as the loop's variable is gone by the time the button is
        // pressed.
        members_.back()->button().onPress([this, racer] { racerTouch(racer); });
    }
    boss_ = &add<LeaderSlot>("boss", kLeaderBox, team_, career_.racerProgress);
    boss_->onPress([this] { racerTouch(leaderOf(team_)); });
}

void RosterScreen::addPanel() {
    auto& panel = add<ui::Panel>("", ui::PanelSpec{.box = kPanelBox, .accent = teamAt(team_).colour});
    place_ = &panel.add<stage::Text>("", QRectF(26, 8, 200, 18), ui::captionStyle());
    name_ = &panel.add<stage::Text>("racer_name", QRectF(24, 26, 200, 44), ui::headingStyle(44));
    reward_ = &addReward(panel, "race_reward_text", {230, 6});

    panel
        .add<ui::Button>(
            "lookunderhood",
            ui::ButtonSpec{
                .box = {420, 9, 290, 58}, .text = "Look under hood: 1 coin", .icon = "engine", .textSize = 26})
        .onPress([this] {
            root_.play(shell::Sound::Select);
            // Reads the card when pressed, so it concerns the racer picked last and not the one
            // chosen when the panel was built.
            lookUnderHood(session_, card_.current_racer);
        });
    panel.add<ui::Button>("team_race", raceButton({724, 9, 188, 58})).onPress([this] { team_raceTouch(); });
}

void RosterScreen::racerTouch(int racer) {
    if (career_.racerProgress.unlocked(racer)) return pick(racer);
    alert(isLeader(racer) ? "You have yet to unlock this teams leader. Race and beat all other team members first."
                          : "You have yet to unlock this teams racer.");
}

void RosterScreen::pick(int racer) {
    // The card is updated on picking, not on starting, because the look under the hood and
    // team_raceTouch() both take the racer from it.
    card_.current_racer = racer;
    // Removes the previous racer's drawing, which would otherwise stay in the holder beside the
    // new one.
    car_->clear();
    car_->adopt(loadRacer(racer).drawing);
    place_->setText(isLeader(racer) ? "Team leader" : QString("Racer %1 of %2").arg(racer).arg(career::kRacerCount));
    name_->setText(career::toText(racerRecord(racer).name));
    reward_->setText(career::numberText(racerReward(career_.racerProgress, racer)));

    // members_ was filled from place 1 upwards, so counting along it gives each tile's racer
    // again. When the leader is picked, no tile matches.
    for (int place = 1; MemberSlot * member : members_) member->button().setChosen(racerAt(team_, place++) == racer);
    boss_->setChosen(isLeader(racer));
}

void RosterScreen::team_raceTouch() {
    root_.play(shell::Sound::Select);
    if (!checkFuel(session_)) return;
    // Must be on the card before the race starts, since settlement pays what the card says. A race
    // refused for lack of fuel leaves the old amount there.
    card_.race_reward = racerReward(career_.racerProgress, card_.current_racer);
    root_.go(shell::ScreenId::Racing);
}

}  // namespace racing
