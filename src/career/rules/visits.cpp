#include "career/rules/visits.h"

#include "base/log.h"

namespace career {
namespace {

constexpr int kFirstContestVisit = 2;
constexpr int kFirstReviewVisit = 3;
constexpr int kVisitsWithoutReminder = 3;
constexpr int kIdLength = 10;
constexpr std::string_view kIdSymbols = "AB2C3D4E5F6G7H89JKLMNPQRSTUVWXYZ";

void noteVersion(Tracker& tracker) {
    if (tracker.QVversion == kQVversion) return;
    tracker.QVversion = kQVversion;
    tracker.reviewed = false;
    tracker.reviewNotNow = false;
    tracker.reviewIn = 0;
}

bool ratePromptDue(const Tracker& tracker) {
    if (tracker.reviewed) {
        qCDebug(trace) << "Rate & Review: Already reviewed";
        return false;
    }
    if (!tracker.reviewNotNow) return tracker.playCount >= kFirstReviewVisit;
    const bool due = tracker.playCount > tracker.reviewIn;
    if (!due) qCDebug(trace) << "Rate & Review: Not time to remind yet";
    return due;
}

}  // namespace

Visit trackVisit(Profile& profile, base::Random& random) {
    const bool first = !profile.trackerObject;
    Tracker& tracker = first ? profile.trackerObject.emplace() : *profile.trackerObject;
    if (tracker.driverID.isEmpty()) {
        tracker.driverID = generateUserID(random);
        qCDebug(trace).noquote() << "Driver ID:" << tracker.driverID;
    }
    if (first) return {};

    ++tracker.playCount;
    noteVersion(tracker);
    const bool contestCheckDue = tracker.playCount >= kFirstContestVisit;
    if (!contestCheckDue) tracker.contest = false;
    return {.ratePromptDue = ratePromptDue(tracker), .contestCheckDue = contestCheckDue};
}

QString generateUserID(base::Random& random) {
    QString id = "QV";
    for (int symbol = 0; symbol < kIdLength; ++symbol) {
        id += QChar(kIdSymbols[static_cast<std::size_t>(random.pick(0, kIdSymbols.size() - 1))]);
    }
    return id;
}

void postponeReview(Tracker& tracker) {
    tracker.reviewed = false;
    tracker.reviewNotNow = true;
    tracker.reviewIn = tracker.playCount + kVisitsWithoutReminder;
}

void acceptReview(Tracker& tracker) {
    tracker.reviewed = true;
}

}  // namespace career
