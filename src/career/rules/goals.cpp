#include "career/rules/goals.h"

#include "career/career.h"

namespace career {
namespace {

bool reached(const SavedGame& game, const Goal& goal) {
    switch (goal.test) {
        case GoalTest::Always: return true;
        case GoalTest::Wins: return game.user_wins == goal.figure;
        case GoalTest::Cars: return game.user_carCount == goal.figure;
        case GoalTest::Jobs: return game.goalsArray.jobsCompleted == goal.figure;
        case GoalTest::RacerBeaten: return game.racerProgress.beaten(goal.figure);
        case GoalTest::Cash: return game.user_money >= goal.figure;
        case GoalTest::Level: return game.user_level >= goal.figure;
        case GoalTest::SpotCleared: return game.spotsProgress.wins(goal.figure) == kWinsToClearSpot;
    }
    return false;
}

}  // namespace

std::vector<const Goal*> goalsDue(const SavedGame& game, GoalGroup group) {
    std::vector<const Goal*> due;
    for (const Goal& goal : kGoals) {
        if (goal.group == group && !game.goalsArray.awarded[goal.slot] && reached(game, goal)) due.push_back(&goal);
    }
    return due;
}

}  // namespace career
