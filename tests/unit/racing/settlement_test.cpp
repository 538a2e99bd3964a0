/*
 * Settles finished races against a career and checks the money, fuel, counts, coins, unlocks and
 * alerts that follow. Each test prepares the career, calls settleRace with a mode and an outcome,
 * and compares what changed. The alerts pile up between races, so they are cleared wherever a test
 * needs those of one race alone.
 */
#include "racing/results/settlement.h"

#include "../career/support.h"
#include "racing/teams/teams.h"

namespace racing {
namespace {

using testing::Contains;
using testing::IsEmpty;

class SettlementTest : public career::CareerTest {
protected:
    void beat(int racer) {
        alerts.clear();
        settleRace(*session, {.raceMode = RaceMode::Teams, .current_racer = racer}, Outcome::Won);
    }
};

TEST_F(SettlementTest, EachModeMovesMoneyFuelAndCounts) {
    using enum RaceMode;
    using enum Outcome;
    struct Case {
        RaceMode mode;
        Outcome outcome;
        double money;
        int fuel;
    };
    // With a reward of 500, a lost daily race costs that sum, while a lost team or spot race costs
    // only fuel. The intro pays its own 25000 whatever the reward, and neither it nor practice
    // uses fuel.
    for (const auto& [mode, outcome, money, fuel] :
         {Case{Teams, Won, 500, -1}, Case{Teams, Lost, 0, -1}, Case{Daily, Won, 500, -1}, Case{Daily, Lost, -500, -1},
          Case{Spots, Won, 500, -1}, Case{Spots, Lost, 0, -1}, Case{Intro, Won, 25000, 0}, Case{Intro, Lost, 0, 0},
          Case{Practice, Practised, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << ", outcome "
                                        << static_cast<int>(outcome));
        // Filled up each time, so that fuel used by earlier cases cannot affect this one.
        session->setFuel(5);
        // A copy, since settling changes the career it is compared with.
        const career::Career before = career();
        settleRace(*session, {.raceMode = mode, .race_reward = 500}, outcome);
        EXPECT_EQ(career().user_money - before.user_money, money);
        EXPECT_EQ(career().user_fuel - before.user_fuel, fuel);
        // Practice counts neither as a win nor as a loss.
        EXPECT_EQ(career().user_wins - before.user_wins, outcome == Won ? 1 : 0);
        EXPECT_EQ(career().user_losses - before.user_losses, outcome == Lost ? 1 : 0);
    }
}

TEST_F(SettlementTest, ALeaderOpensTheNextTeamAndPaysTheBonusOnce) {
    career().user_wins = 20;
    career().goalsArray.awarded.set(0);
    beat(10);
    EXPECT_TRUE(career().racerProgress.teamOpen(1));
    EXPECT_EQ(alerts.last(), "You have unlocked a new team to race! 2 bonus QV Coins awarded. Experience gained.");
    EXPECT_THAT(goals, Contains(21));
    EXPECT_EQ(career().user_coins, 5 + 2 + 2);
    // Read after the win, so this is what racer 10 pays from now on.
    EXPECT_EQ(racerReward(career().racerProgress, 10), 250);

    // The second win brings a single plain alert and leaves the coins at 9.
    beat(10);
    EXPECT_EQ(alerts, QStringList{"You have won again. Experience gained."});
    EXPECT_EQ(career().user_coins, 9);
}

TEST_F(SettlementTest, TheLastRacerUnlocksNobody) {
    // Asked before the first win, as a reward can change once its racer is beaten.
    EXPECT_EQ(racerReward(career().racerProgress, 60), 30000);
    beat(60);
    EXPECT_EQ(alerts.first(),
              "Congratulations on beating every racer! 10 QV Coins have been awarded. Experience gained.");
    beat(60);
    // Unlike racer 10, the last one gives no alert at all when beaten again.
    EXPECT_THAT(alerts, IsEmpty());
}

TEST_F(SettlementTest, SpotCountsRiseAndFall) {
    struct Case {
        int before;
        Outcome outcome;
        int after;
        const char* alert;
    };
    for (const auto& [before, outcome, after, alert] : {
             // Ten wins clear a spot. Losses stop at 0, and wins go on counting past 10. Falling
             // from 11 to 10 is silent, since the spot stays cleared, while falling to 9 is told.
             Case{0, Outcome::Lost, 0, "You have 0 wins at this spot."},
             Case{3, Outcome::Won, 4, "Your win count is now at 4. Keep it going!"},
             Case{9, Outcome::Won, 10,
                  "You have now reached 10 wins! A new spot has been unlocked. Experience gained."},
             Case{10, Outcome::Won, 11, "You have already passed this spot, try clearing a new one."},
             Case{11, Outcome::Lost, 10, ""},
             Case{10, Outcome::Lost, 9, "You have lost the race, your win count is now back at 9."},
         }) {
        alerts.clear();
        career().spotsProgress.setWins(2, before);
        settleRace(*session, {.raceMode = RaceMode::Spots, .atSpot = 2}, outcome);
        EXPECT_EQ(career().spotsProgress.wins(2), after);
        // With no alerts, value(0) gives an empty string, which is what the silent case expects.
        EXPECT_EQ(alerts.value(0), alert);
    }
    EXPECT_THAT(goals, Contains(33));
}

}  // namespace
}  // namespace racing
