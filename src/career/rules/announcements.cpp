/*
 * Checks a file of named values against the date and the player: whether a contest runs today, and
 * whether an entered code earns its prize. Figures are read through `numberIn`, and one that is
 * missing or unreadable fails the check. Redeeming changes the tracker and the money only after
 * every test has passed.
 */
#include "career/rules/announcements.h"

#include "base/log.h"
#include "career/numbers.h"
#include "career/storage/tracker_codec.h"

namespace career {
namespace {

std::optional<double> numberIn(const Variables& file, const QString& name) {
    const auto found = file.find(name);
    // `toNumber` reads blank text as 0, so without this test a blank prize would pass as a prize
    // of 0.
    if (found == file.end() || found->second.trimmed().isEmpty()) return std::nullopt;
    return toNumber(found->second);
}

bool expired(const char* reason) {
    qCDebug(trace, "Contest Expired (%s)", reason);
    return false;
}

}  // namespace

bool contestRuns(const Variables& file, QDate today) {
    // An empty optional differs from every number, so a file without a year counts as expired.
    if (numberIn(file, "fullyear") != today.year()) return expired("year");
    if (numberIn(file, "month") != today.month()) return expired("month");
    const auto first = numberIn(file, "startdate");
    const auto last = numberIn(file, "enddate");
    // Both ends belong to the contest: from 5 to 12, it runs on the 5th and on the 12th.
    if (!first || !last || today.day() < *first || today.day() > *last) return expired("day");
    return true;
}

QString redeemPrizeCode(Session& session, const QString& entry, const Variables& file) {
    auto& tracker = session.career().trackerObject;
    const auto prize = numberIn(file, "prize");
    const bool wellFormed = file.contains("code") && file.contains("driverID") && prize && *prize >= 0;
    // `wellFormed` is tested first because `at` throws for a missing name.
    if (!tracker || !wellFormed || entry != file.at("code")) return kInvalidCodeAnswer;

    // Codes are stored beside the tracker's own keys, and must not replace one.
    if (tracker->redeemedCodes.contains(entry) || isTrackerField(entry))
        return "\n THIS CODE HAS ALREADY BEEN REDEEMED ONCE.";
    if (file.at("driverID") != tracker->driverID) return "\n INVALID. THIS CODE WAS INTENDED FOR ANOTHER USER.";

    tracker->redeemedCodes.insert(entry);
    session.addMoney(*prize);
    return "\n CODE ENTRY SUCCESSFUL. $" + file.at("prize") + " HAS BEEN ADDED TO YOUR BANK.";
}

}  // namespace career
