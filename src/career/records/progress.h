#pragma once

#include <array>
#include <bitset>
#include <chrono>
#include <optional>

namespace career {

inline constexpr int kRacerCount = 60;
inline constexpr int kRacersPerTeam = 10;

/// The roster of the six teams. Racers count from 1, teams from 0; every tenth racer leads a team.
class RacerProgress {
public:
    bool unlocked(int racer) const { return unlocked_.test(bit(racer)); }
    bool beaten(int racer) const { return beaten_.test(bit(racer)); }
    bool teamOpen(int team) const { return unlocked(team * kRacersPerTeam + 1); }
    void unlock(int racer) { unlocked_.set(bit(racer)); }
    void markBeaten(int racer) { beaten_.set(bit(racer)); }
    bool operator==(const RacerProgress&) const = default;

private:
    static std::size_t bit(int racer) { return static_cast<std::size_t>(racer - 1); }

    std::bitset<kRacerCount> unlocked_{1};
    std::bitset<kRacerCount> beaten_;
};

inline constexpr int kSpotCount = 5;
inline constexpr int kWinsToClearSpot = 10;

/// The win counts at the street spots, which count from 1.
class SpotsProgress {
public:
    int wins(int spot) const { return wins_.at(static_cast<std::size_t>(spot - 1)); }
    void setWins(int spot, int wins) { wins_.at(static_cast<std::size_t>(spot - 1)) = wins; }
    /// Losses at the spot before can lock a spot again.
    bool open(int spot) const { return spot == 1 || wins(spot - 1) >= kWinsToClearSpot; }
    bool operator==(const SpotsProgress&) const = default;

private:
    std::array<int, kSpotCount> wins_{};
};

inline constexpr std::size_t kGoalSlots = 37;

struct GoalProgress {
    std::bitset<kGoalSlots> awarded;  ///< by `Goal::slot`
    int jobsCompleted = 0;

    bool operator==(const GoalProgress&) const = default;
};

/// A moment of real time, which passes while the game is closed too.
using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

inline constexpr std::size_t kJobCount = 10;

struct JobStatus {
    bool taken = false;               ///< from its start until it is collected
    std::optional<WallTime> started;  ///< its latest start

    bool operator==(const JobStatus&) const = default;
};

using JobsStatus = std::array<JobStatus, kJobCount>;

}  // namespace career
