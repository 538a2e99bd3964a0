#pragma once

#include <array>
#include <chrono>
#include <string_view>

#include <QDateTime>

#include "base/time.h"
#include "career/session.h"

namespace career {

struct Job {
    std::chrono::seconds duration;
    Price reward;
    std::string_view phrase;
};

inline constexpr std::array<Job, kJobCount> kJobTable{{
    {1min, dollars(100), "performing a routine oil change"},
    {5min, dollars(200), "tinting windows"},
    {15min, dollars(300), "rotating tires"},
    {1h, dollars(400), "flushing all fluids"},
    {90min, dollars(600), "replacing brake pads"},
    {2h, dollars(800), "installing a new exhaust system"},
    {5h, dollars(1200), "installing a new suspension system"},
    {12h, coins(1), "fabricating a custom sound system"},
    {24h, coins(3), "performing an engine swap"},
    {36h, coins(5), "painting a vehicle"},
}};

enum class JobState { Available, Running, Finished };

WallTime wallTime(const QDateTime& moment);
JobState jobState(const JobStatus& status, const Job& job, WallTime now);
/// From 0 to 1, by whole seconds; 0 while the clock is set before the start.
double jobProgress(const JobStatus& status, const Job& job, WallTime now);
/// "$100", "1 QV Coin" or "3 QV Coins".
QString rewardText(Price reward);

/// Starts an available job, counted from 0, or alerts that no slot is free. Gives whether it started. Does not save.
bool startJob(Session& session, std::size_t job, WallTime now);
/// Pays for a finished job, frees its slot and saves. Gives whether it was finished.
bool collectJob(Session& session, std::size_t job, WallTime now);

}  // namespace career
