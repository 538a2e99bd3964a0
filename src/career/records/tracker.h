#pragma once

#include <set>

#include <QString>

namespace career {

/// A new version asks for a rating anew.
inline constexpr double kQVversion = 2.01;

/// What is remembered about the player's visits.
struct Tracker {
    int playCount = 1;              ///< entries into career mode, this one included
    double QVversion = kQVversion;  ///< at the last entry
    bool reviewed = false;
    bool reviewNotNow = false;
    int reviewIn = 0;  ///< after "not now", the prompt returns once `playCount` exceeds this
    QString driverID;
    bool contest = false;  ///< a contest is running
    std::set<QString> redeemedCodes;

    bool operator==(const Tracker&) const = default;
};

}  // namespace career
