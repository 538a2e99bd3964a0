#include "career/rules/jobs.h"

#include <algorithm>

#include "career/numbers.h"

namespace career {

WallTime wallTime(const QDateTime& moment) {
    return WallTime(std::chrono::milliseconds(moment.toMSecsSinceEpoch()));
}

JobState jobState(const JobStatus& status, const Job& job, WallTime now) {
    if (!status.taken) return JobState::Available;
    return jobProgress(status, job, now) < 1 ? JobState::Running : JobState::Finished;
}

double jobProgress(const JobStatus& status, const Job& job, WallTime now) {
    if (!status.taken) return 0;
    const std::chrono::duration<double> elapsed =
        std::chrono::floor<std::chrono::seconds>(now - status.started.value_or(WallTime()));
    return std::clamp(elapsed / job.duration, 0.0, 1.0);
}

QString rewardText(Price reward) {
    const QString amount = numberText(reward.amount);
    if (reward.currency == Currency::Cash) return "$" + amount;
    return amount + (reward.amount == 1 ? " QV Coin" : " QV Coins");
}

bool startJob(Session& session, std::size_t job, WallTime now) {
    Career& career = session.career();
    JobStatus& status = career.jobsStatus.at(job);
    if (status.taken) return false;
    if (career.user_jobs < 1) {
        session.alertNotification(
            "You don't have any jobs available. Wait until you have completed one of your other jobs.");
        return false;
    }
    --career.user_jobs;
    status = {.taken = true, .started = now};
    session.jobSlotsChanged();
    return true;
}

bool collectJob(Session& session, std::size_t job, WallTime now) {
    Career& career = session.career();
    JobStatus& status = career.jobsStatus.at(job);
    const Job& done = kJobTable[job];
    if (jobState(status, done, now) != JobState::Finished) return false;

    status.taken = false;
    career.user_jobs = std::min(career.user_jobs + 1, kJobSlots);
    ++career.goalsArray.jobsCompleted;
    session.goals(GoalGroup::Jobs);
    session.jobSlotsChanged();
    session.earn(done.reward);
    session.alertNotification("You've earned " + rewardText(done.reward) + " " + toText(done.phrase) + ".");
    session.saveUser();
    return true;
}

}  // namespace career
