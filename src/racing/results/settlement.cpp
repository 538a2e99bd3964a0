/*
 * Turns a finished race into changes to the career. outcomeOf() reduces the card and the result to
 * one outcome, and settleRace() acts on it: practice changes nothing, while a win or a loss moves
 * money, counters and the progress that belongs to the mode. The changes add to what is there, so
 * settling the same race twice would count it twice.
 */
#include "racing/results/settlement.h"

#include "racing/teams/teams.h"

namespace racing {
namespace {

using career::GoalGroup;
using career::Session;

constexpr double kIntroPrize = 25000;

constexpr double kUnlockExperience = 15;
constexpr double kRepeatExperience = 5;
constexpr double kSpotExperience = 10;

struct LeaderBonus {
    double coins;
    double experience;
    const char* alert;
};
constexpr LeaderBonus kTeamBeaten{2, 10,
                                  "You have unlocked a new team to race! 2 bonus QV Coins awarded. Experience gained."};
constexpr LeaderBonus kAllBeaten{
    10, 100, "Congratulations on beating every racer! 10 QV Coins have been awarded. Experience gained."};

void unlockRacer(Session& session, int racer) {
    career::RacerProgress& progress = session.career().racerProgress;
    // Read before unlock(), after which a first win could no longer be told from a repeat.
    const bool known = progress.unlocked(racer);
    progress.unlock(racer);
    session.alertNotification(known ? "You have won again. Experience gained."
                                    : "Congratulations! A new team member has been unlocked. Experience gained.");
    session.experience(known ? kRepeatExperience : kUnlockExperience);
}

void checkOpponentDefeat(Session& session, int racer) {
    // Beating racer 4 unlocks racer 5, and a leader's defeat opens the racer numbered after them.
    // The last racer has no successor.
    const bool last = racer == career::kRacerCount;
    if (!last) unlockRacer(session, racer + 1);

    career::RacerProgress& progress = session.career().racerProgress;
    // What follows happens once for each racer. A repeated win has already had its smaller
    // experience from unlockRacer() and ends here, so a leader's coins cannot be earned again.
    if (progress.beaten(racer)) return;
    progress.markBeaten(racer);
    if (!isLeader(racer)) return;

    // The last racer's bonus replaces the usual one for a leader and is not added to it.
    const LeaderBonus& bonus = last ? kAllBeaten : kTeamBeaten;
    session.goals(GoalGroup::TeamLeaders);
    session.alertNotification(bonus.alert);
    session.addCoins(bonus.coins);
    session.experience(bonus.experience);
}

void countSpotWin(Session& session, int spot) {
    career::SpotsProgress& spots = session.career().spotsProgress;
    const int wins = spots.wins(spot) + 1;
    spots.setWins(spot, wins);
    // The count includes this win. Only the win that lands exactly on kWinsToClearSpot earns the
    // goal and the experience; wins beyond it still raise the count.
    if (wins < career::kWinsToClearSpot) {
        session.alertNotification(QString("Your win count is now at %1. Keep it going!").arg(wins));
    } else if (wins > career::kWinsToClearSpot) {
        session.alertNotification("You have already passed this spot, try clearing a new one.");
    } else {
        // The text spells out the number of wins, so it has to change together with
        // kWinsToClearSpot.
        session.alertNotification("You have now reached 10 wins! A new spot has been unlocked. Experience gained.");
        session.goals(GoalGroup::Spots);
        session.experience(kSpotExperience);
    }
}

void countSpotLoss(Session& session, int spot) {
    career::SpotsProgress& spots = session.career().spotsProgress;
    // A loss takes one win away but never goes below zero: 5 becomes 4, and 0 stays 0. A count
    // still at or above kWinsToClearSpot afterwards drops without an alert.
    const int wins = std::max(spots.wins(spot) - 1, 0);
    spots.setWins(spot, wins);
    if (wins == 0) {
        session.alertNotification("You have 0 wins at this spot.");
    } else if (wins < career::kWinsToClearSpot) {
        session.alertNotification(QString("You have lost the race, your win count is now back at %1.").arg(wins));
    }
}

void settleWin(Session& session, const RaceCard& card) {
    session.addMoney(prizeOf(card));
    if (card.raceMode == RaceMode::Teams) checkOpponentDefeat(session, card.current_racer);
    ++session.career().user_wins;
    session.goals(GoalGroup::RaceWon);
    if (card.raceMode == RaceMode::Spots) countSpotWin(session, card.atSpot);
    if (card.raceMode == RaceMode::Intro) {
        session.career().initialPlay = true;
        session.alertNotification("Nice win! Better use the reward money to buy your own car!");
        // The race cannot be run again, so its prize must reach the disk together with that mark.
        session.saveUser();
    }
}

void settleLoss(Session& session, const RaceCard& card) {
    ++session.career().user_losses;
    // A daily race is a wager: the amount that a win would pay is what a loss costs. In the other
    // modes a loss costs no money.
    if (card.raceMode == RaceMode::Daily) session.subtractMoney(card.race_reward);
    if (card.raceMode == RaceMode::Spots) countSpotLoss(session, card.atSpot);
    if (card.raceMode == RaceMode::Intro)
        session.alertNotification("Try again! You can't keep using your dads car to race.");
}

}  // namespace

Outcome outcomeOf(const RaceCard& card, const RaceResult& result) {
    // Has to be tested first, because practice does not write race_winner and it may still hold
    // the result of an earlier race.
    if (card.raceMode == RaceMode::Practice) return Outcome::Practised;
    return result.race_winner ? Outcome::Won : Outcome::Lost;
}

double prizeOf(const RaceCard& card) {
    // The introduction pays its fixed prize whatever race_reward the card carries.
    return card.raceMode == RaceMode::Intro ? kIntroPrize : card.race_reward;
}

void settleRace(Session& session, const RaceCard& card, Outcome outcome) {
    if (outcome == Outcome::Practised) return;
    // One unit goes whether the race was won or lost. Practice has already returned, and the
    // introduction is free.
    if (card.raceMode != RaceMode::Intro) session.setFuel(session.career().user_fuel - 1);
    if (outcome == Outcome::Won) {
        settleWin(session, card);
    } else {
        settleLoss(session, card);
    }
}

}  // namespace racing
