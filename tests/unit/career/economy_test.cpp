/*
 * Checks the rules by which the career earns and spends: levels, goals, the coin exchange, jobs,
 * the value of parts, and how amounts are shown. The session tests start with 5 coins and no
 * money, and compare the career in memory with the saved one to show which actions write to disk.
 */
#include "career/rules/engine_stages.h"
#include "career/rules/exchange.h"
#include "career/rules/jobs.h"
#include "career/rules/units.h"
#include "support.h"

namespace career {
namespace {

using testing::ElementsAre;
using Economy = CareerTest;

TEST_F(Economy, AFullLevelPaysCarriesOverAndSaves) {
    // A level is full at 135 and the count restarts at 1: 120 + 14 stays at 134, while 130 + 15 =
    // 145 leaves 145 - 135 + 1 = 11.
    const struct {
        double before, points, after;
        int levels;
    } cases[]{{1, 100, 101, 0}, {120, 14, 134, 0}, {120, 15, 1, 1}, {130, 15, 11, 1}, {134, 100, 100, 1}};
    for (const auto& [before, points, after, levels] : cases) {
        // Assigning the saved part anew also puts level, money and coins back to their defaults
        // for the next case.
        static_cast<SavedGame&>(career()) = {.level_experience = before};
        session->experience(points);
        EXPECT_EQ(career().level_experience, after);
        EXPECT_EQ(career().user_level, levels);
        EXPECT_EQ(career().user_money, 10'000 * levels);
        EXPECT_EQ(career().user_coins, 5 + 3 * levels);
        // Points alone are not saved. The cases without a level come first, while the store still
        // holds the starting 1.
        EXPECT_EQ(saved("level_experience").toDouble(), levels > 0 ? after : 1);
    }
}

TEST_F(Economy, OneLevelUpCanReachThreeGoals) {
    career().user_level = 9;
    // The level's 10,000 brings this to exactly 1,000,000 in the same call that reaches level 10.
    career().user_money = 990'000;
    career().level_experience = 134;
    session->experience(1);
    EXPECT_THAT(goals, ElementsAre(27, 28, 29));
    EXPECT_THAT(alerts, ElementsAre("Level Up! $10,000 QV Cash & 3 QV Coins have been awarded."));
    EXPECT_EQ(saved("user_coins").toDouble(), 5 + 3 + 10 + 2 + 2);
    // Goals already awarded are not reported again when the money changes.
    session->addMoney(1);
    EXPECT_EQ(goals.size(), 3);
}

TEST_F(Economy, CountedGoalsMustBeHitExactlyAndPayOnce) {
    // The count of 10 comes twice, but its goal is reported once.
    for (const int wins : {1, 9, 10, 10, 51}) {
        career().user_wins = wins;
        session->goals(GoalGroup::RaceWon);
    }
    career().spotsProgress.setWins(1, 11);
    career().spotsProgress.setWins(3, 10);
    session->goals(GoalGroup::Spots);
    for (const int racer : {9, 20, 60}) career().racerProgress.markBeaten(racer);
    session->goals(GoalGroup::TeamLeaders);
    EXPECT_THAT(goals, ElementsAre(0, 9, 34, 22, 26));
    EXPECT_EQ(career().user_coins, 5 + 1 + 2 + 2 + 2 + 2);
    // Goals pay into memory; goals() does not save by itself.
    EXPECT_EQ(saved("user_coins").toDouble(), 5);
}

TEST_F(Economy, TheExchangeTakesTheLastDollarButNoCredit) {
    // A coin costs 1,000, so 999 is left after the first and one dollar is missing for the second.
    career().user_money = 1999;
    EXPECT_TRUE(exchangeCashForCoin(*session));
    EXPECT_FALSE(exchangeCashForCoin(*session));
    session->addMoney(1);
    EXPECT_TRUE(exchangeCashForCoin(*session));
    EXPECT_EQ(alerts[1], "You don't have enough money, you need $1 more.");
    // The fallback of -1 keeps a missing value from passing as zero.
    EXPECT_EQ(saved("user_money").toDouble(-1), 0);
    EXPECT_EQ(saved("user_coins").toDouble(), 7);
}

TEST_F(Economy, AJobRunsAcrossARestartAndPaysOnceWhenItsTimeIsUp) {
    const WallTime start(1'781'000'000'500ms);
    ASSERT_TRUE(startJob(*session, 7, start));
    EXPECT_FALSE(startJob(*session, 7, start + 1h));
    ASSERT_TRUE(session->saveUser());
    restart();
    EXPECT_EQ(career().user_jobs, 4);
    // A clock set back to before the start gives 0, not a negative share.
    EXPECT_EQ(jobProgress(career().jobsStatus[7], kJobTable[7], start - 1h), 0);
    // The job takes 12 hours, so 3 hours are a quarter.
    EXPECT_EQ(jobProgress(career().jobsStatus[7], kJobTable[7], start + 3h), 0.25);
    EXPECT_FALSE(collectJob(*session, 7, start + 12h - 1ms));
    EXPECT_TRUE(collectJob(*session, 7, start + 12h));
    EXPECT_FALSE(collectJob(*session, 7, start + 12h));

    EXPECT_THAT(alerts, ElementsAre("You've earned 1 QV Coin fabricating a custom sound system."));
    EXPECT_THAT(goals, ElementsAre(11));
    // No save is asked for after collecting, so the coins and the freed worker found below were
    // stored by collectJob() itself.
    restart();
    // One coin is the job's pay and the other comes from goal 11.
    EXPECT_EQ(career().user_coins, 5 + 1 + 1);
    EXPECT_EQ(career().user_jobs, 5);
    EXPECT_TRUE(startJob(*session, 7, start + 12h));
}

TEST_F(Economy, ASixthJobIsRefused) {
    // Each running job uses up one of the five in user_jobs.
    for (std::size_t job = 0; job < 5; ++job) ASSERT_TRUE(startJob(*session, job, WallTime()));
    const Career busy = career();
    EXPECT_FALSE(startJob(*session, 9, WallTime()));
    EXPECT_EQ(career(), busy);
    EXPECT_EQ(alerts.size(), 1);
}

TEST(PartsValue, IsWhatTheStagesCost) {
    UserCar car;
    EXPECT_EQ(getPartsValue(car), 0);
    car.stages[EngineCategory::Intake] = 4;
    car.stages[EngineCategory::Weight] = 1;
    car.nitrous = true;
    // A fitted stage counts with all those before it: four intake prices, one for weight, then the
    // nitrous.
    EXPECT_EQ(getPartsValue(car), 500 + 500 + 1319 + 2327 + 400 + 2000);
}

TEST(Units, AreMetricUntilMphIsChosen) {
    // Power, weight and torque are held in imperial units and converted for metric, while speed is
    // held in km/h and converted for mph. Results are rounded, so a torque of 220.5 shows as 221.
    const struct {
        Quantity kind;
        double value, metric, imperial;
    } cases[]{{Quantity::Power, 252, 188, 252},
              {Quantity::Weight, 3086, 1400, 3086},
              {Quantity::Torque, 220.5, 299, 221},
              {Quantity::Speed, 100, 100, 62}};
    for (const auto& [kind, value, metric, imperial] : cases) {
        EXPECT_EQ(getUnit({}, kind, value), metric);
        EXPECT_EQ(getUnit({.speedunit = SpeedUnit::Mph}, kind, value), imperial);
    }
}

TEST(Numbers, AreWrittenPlainly) {
    // Large amounts are written without an exponent or separators, and negative zero loses its
    // sign.
    EXPECT_EQ(numberText(12'000'000), "12000000");
    EXPECT_EQ(numberText(-2.01), "-2.01");
    EXPECT_EQ(numberText(-0.0), "0");
}

}  // namespace
}  // namespace career
