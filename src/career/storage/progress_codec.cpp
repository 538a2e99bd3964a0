/*
 * Turns jobs, racers, goals, spots and parking places into lists with fixed positions and back.
 * Several lists begin with a label or filler, which lets spots and racers that count from 1 be
 * found by simple offsets. Decoding writes what it can use into the record it is given. Jobs and
 * goals may lie past the starting length, so encoding lengthens the list and decoding takes absent
 * entries as not set.
 */
#include "career/storage/progress_codec.h"

namespace career {
namespace {

// Lists start at these lengths; those of the jobs and the goals grow when a later entry is first set.
constexpr qsizetype kJobsLength = 13;
constexpr qsizetype kGoalsLength = 32;
constexpr qsizetype kSpotsLength = 12;

constexpr qsizetype kUnlockedBase = 5;
// Racers count from 1: racer 1 has its unlocked flag at 6 and its beaten flag at 6 + kRacerCount.
constexpr qsizetype kBeatenBase = kUnlockedBase + kRacerCount;
constexpr qsizetype kJobsCompleted = 30;
// The upper end lies within the whole numbers a double holds exactly, so milliseconds survive
// storage as a real.
constexpr Range kEpochMillisRange{0, 1e15};

/// A job's flag; its start time follows.
qsizetype jobField(std::size_t job) {
    // Job 0 has its flag at 1 and its time at 2; job 6 has them at 13 and 14, past the starting 13
    // entries.
    return 2 * static_cast<qsizetype>(job) + 1;
}

QCborArray labelledZeros(const char* label, qsizetype length) {
    QCborArray list{label};
    while (list.size() < length) list << real(0);
    return list;
}

bool isSet(const QCborValue& flag, Reader& in) {
    bool set = false;
    // An absent flag is quietly false, as a list may be short; one of the wrong type is logged and
    // false too.
    if (!isAbsent(flag)) in.read(flag, set);
    return set;
}

}  // namespace

QCborArray encode(const JobsStatus& jobs) {
    QCborArray list = labelledZeros("jobs:", kJobsLength);
    for (std::size_t job = 0; job < jobs.size(); ++job) {
        // A job that has not started keeps its filler, which decode recognises by the flag not
        // being text.
        if (!jobs[job].started) continue;
        put(list, jobField(job), jobs[job].taken ? "true" : "false");
        put(list, jobField(job) + 1, static_cast<double>(jobs[job].started->time_since_epoch().count()));
    }
    return list;
}

void decode(const QCborValue& stored, JobsStatus& jobs, Reader& in) {
    const QCborArray list = in.list(stored);
    for (std::size_t job = 0; job < jobs.size(); ++job) {
        const QCborValue flag = list[jobField(job)];
        if (!flag.isString()) continue;
        double start = 0;
        // If the time is unusable, start stays 0 and the job still counts as started, at the
        // epoch.
        in.read(list[jobField(job) + 1], start, kEpochMillisRange);
        jobs[job] = {.taken = flag.toString() == "true",
                     .started = WallTime(std::chrono::milliseconds(static_cast<qint64>(start)))};
    }
}

QCborArray encode(const RacerProgress& racers) {
    QCborArray list{true};
    while (list.size() <= kUnlockedBase) list << false;
    for (int racer = 1; racer <= kRacerCount; ++racer) list << racers.unlocked(racer);
    for (int racer = 1; racer <= kRacerCount; ++racer) list << racers.beaten(racer);
    return list;
}

void decode(const QCborValue& stored, RacerProgress& racers, Reader& in) {
    const QCborArray list = in.list(stored);
    for (int racer = 1; racer <= kRacerCount; ++racer) {
        if (isSet(list[kUnlockedBase + racer], in)) racers.unlock(racer);
        if (isSet(list[kBeatenBase + racer], in)) racers.markBeaten(racer);
    }
}

QCborArray encode(const GoalProgress& goals) {
    QCborArray list;
    while (list.size() < kGoalsLength) list << false;
    list[kJobsCompleted] = real(goals.jobsCompleted);
    for (const Goal& goal : kGoals) {
        // A slot from 32 on lengthens the list, with absent entries in any gap.
        if (goals.awarded[goal.slot]) put(list, static_cast<qsizetype>(goal.slot), true);
    }
    return list;
}

void decode(const QCborValue& stored, GoalProgress& goals, Reader& in) {
    const QCborArray list = in.list(stored);
    in.read(list[kJobsCompleted], goals.jobsCompleted, kCountRange);
    for (const Goal& goal : kGoals) goals.awarded[goal.slot] = isSet(list[static_cast<qsizetype>(goal.slot)], in);
}

QCborArray encode(const SpotsProgress& spots) {
    QCborArray list = labelledZeros("spots", kSpotsLength);
    for (int spot = 1; spot <= kSpotCount; ++spot) list[spot] = real(spots.wins(spot));
    return list;
}

void decode(const QCborValue& stored, SpotsProgress& spots, Reader& in) {
    const QCborArray list = in.list(stored);
    for (int spot = 1; spot <= kSpotCount; ++spot) {
        if (int wins = 0; in.read(list[spot], wins, kCountRange)) spots.setWins(spot, wins);
    }
}

QCborArray encode(const ParkingSlots& places) {
    QCborArray list;
    // Zero is stored as text and other slots as reals; numeric turns "0" back into 0 on reading.
    for (const int slot : places) list << (slot == 0 ? QCborValue("0") : real(slot));
    return list;
}

void decode(const QCborValue& stored, ParkingSlots& places, Reader& in) {
    const QCborArray list = in.list(stored);
    qsizetype next = 0;
    for (int& slot : places) in.read(numeric(list[next++]), slot, {0, kSlotCount});
}

}  // namespace career
