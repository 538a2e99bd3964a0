#pragma once

#include <QColor>

#include "career/session.h"

namespace racing {

struct Team {
    std::string_view key;  ///< names its button and its drawings
    std::string_view name;
    QColor colour;
};

inline constexpr std::array kTeams{
    Team{"green", "Team Green", {0x4C, 0xE0, 0x5A}},     Team{"beast", "Team Beast", {0xFF, 0x8A, 0x1F}},
    Team{"brontel", "Team Brontel", {0x3D, 0x8B, 0xFF}}, Team{"demon", "Team Demon", {0xFF, 0x2E, 0x3E}},
    Team{"ante", "Team Ante", {0xC0, 0x6B, 0xFF}},       Team{"boost", "Team Boost", {0x2B, 0xE8, 0xE0}},
};
inline constexpr int kTeamCount = kTeams.size();

// Teams count from 0, racers and their places in a team from 1.
constexpr const Team& teamAt(int team) {
    return kTeams.at(static_cast<std::size_t>(team));
}
constexpr int racerAt(int team, int place) {
    return team * career::kRacersPerTeam + place;
}
constexpr int leaderOf(int team) {
    return racerAt(team, career::kRacersPerTeam);
}
constexpr int teamOf(int racer) {
    return (racer - 1) / career::kRacersPerTeam;
}
constexpr bool isLeader(int racer) {
    return racer == leaderOf(teamOf(racer));
}

/// The dollars that a win over the racer pays now: a twentieth once they have been beaten.
int racerReward(const career::RacerProgress& progress, int racer);

/// Tells the weight and power of the racer's car for a coin, or that the player has none.
void lookUnderHood(career::Session& session, int racer);

}  // namespace racing
