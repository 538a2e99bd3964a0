#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace career {

struct SavedGame;

/// What just happened; only the goals of that group are looked at.
enum class GoalGroup {
    RaceWon = 0,
    FirstCar = 1,
    FullSpray = 2,
    CarSold = 3,
    Apartment = 4,
    StarterHome = 5,
    LuxuryHome = 6,
    CarCount = 7,
    Jobs = 11,
    AmericanCar = 13,
    JapaneseCar = 14,
    KoreanCar = 15,
    BritishCar = 16,
    FrenchCar = 17,
    GermanCar = 18,
    Nitrous = 19,
    ForcedInduction = 20,
    TeamLeaders = 21,
    Cash = 27,
    Level = 28,
    Screenshot = 31,
    Spots = 32,
};

/// What `Goal::figure` stands for. Counts must be hit exactly; cash and level at least.
enum class GoalTest { Always, Wins, Cars, Jobs, RacerBeaten, Cash, Level, SpotCleared };

struct Goal {
    std::size_t slot;  ///< its flag in `GoalProgress::awarded`; there is no slot 30
    GoalGroup group;
    int coins;
    std::string_view banner;
    GoalTest test = GoalTest::Always;
    int figure = 0;
};

inline constexpr std::array<Goal, 36> kGoals{{
    {0, GoalGroup::RaceWon, 1, "win your first race."},
    {1, GoalGroup::FirstCar, 1, "purchase your first car."},
    {2, GoalGroup::FullSpray, 1, "paint a vehicle."},
    {3, GoalGroup::CarSold, 1, "sell a car."},
    {4, GoalGroup::Apartment, 2, "purchase the apartment."},
    {5, GoalGroup::StarterHome, 5, "purchase the starter home."},
    {6, GoalGroup::LuxuryHome, 10, "purchase the luxury home."},
    {7, GoalGroup::CarCount, 2, "own 5 cars.", GoalTest::Cars, 5},
    {8, GoalGroup::CarCount, 5, "own 10 cars.", GoalTest::Cars, 10},
    {9, GoalGroup::RaceWon, 2, "win 10 races.", GoalTest::Wins, 10},
    {10, GoalGroup::RaceWon, 3, "win 50 races.", GoalTest::Wins, 50},
    {11, GoalGroup::Jobs, 1, "complete a job.", GoalTest::Jobs, 1},
    {12, GoalGroup::Jobs, 3, "complete 100 jobs.", GoalTest::Jobs, 100},
    {13, GoalGroup::AmericanCar, 2, "purchase an american vehicle."},
    {14, GoalGroup::JapaneseCar, 2, "purchase a japanese vehicle."},
    {15, GoalGroup::KoreanCar, 2, "purchase a korean car"},
    {16, GoalGroup::BritishCar, 2, "purchase a british car."},
    {17, GoalGroup::FrenchCar, 2, "purchase a french car."},
    {18, GoalGroup::GermanCar, 2, "purchase a german car."},
    {19, GoalGroup::Nitrous, 1, "install a nitrous oxide kit."},
    {20, GoalGroup::ForcedInduction, 1, "install a forced induction kit."},
    {21, GoalGroup::TeamLeaders, 2, "new background unlocked!", GoalTest::RacerBeaten, 10},
    {22, GoalGroup::TeamLeaders, 2, "new background unlocked!", GoalTest::RacerBeaten, 20},
    {23, GoalGroup::TeamLeaders, 2, "new background unlocked!", GoalTest::RacerBeaten, 30},
    {24, GoalGroup::TeamLeaders, 2, "new background unlocked!", GoalTest::RacerBeaten, 40},
    {25, GoalGroup::TeamLeaders, 2, "new background unlocked!", GoalTest::RacerBeaten, 50},
    {26, GoalGroup::TeamLeaders, 2, "new background unlocked!", GoalTest::RacerBeaten, 60},
    {27, GoalGroup::Cash, 10, "have $1,000,000.", GoalTest::Cash, 1'000'000},
    {28, GoalGroup::Level, 2, "reach level 5.", GoalTest::Level, 5},
    {29, GoalGroup::Level, 2, "reach level 10.", GoalTest::Level, 10},
    {31, GoalGroup::Screenshot, 1, "save a showoff screenshot."},
    {32, GoalGroup::Spots, 2, "school background unlocked!", GoalTest::SpotCleared, 1},
    {33, GoalGroup::Spots, 2, "warehouse background unlocked!", GoalTest::SpotCleared, 2},
    {34, GoalGroup::Spots, 2, "rooftop background unlocked!", GoalTest::SpotCleared, 3},
    {35, GoalGroup::Spots, 2, "desert background unlocked!", GoalTest::SpotCleared, 4},
    {36, GoalGroup::Spots, 2, "car meet background unlocked!", GoalTest::SpotCleared, 5},
}};

/// The goals of `group` that are reached but not yet awarded, by ascending slot. `Session::goals` awards them.
std::vector<const Goal*> goalsDue(const SavedGame& game, GoalGroup group);

}  // namespace career
