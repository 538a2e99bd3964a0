/*
 * Requests the code file for each entry, redeems the entry against it and emits the resulting line
 * through answered; without the file it raises an alert and emits nothing.
 */
#include "shell/settings/prize_codes.h"

#include "career/rules/announcements.h"
#include "shell/career_mode.h"

namespace shell {

PrizeCodes::PrizeCodes(GameRoot& root) : downloads_(*root.services().downloads), session_(sessionOf(root)) {}

void PrizeCodes::prizeCode(const QString& entry) {
    pending_ += downloads_.get(career::kPrizeCodeFile, [this, entry](const std::optional<QByteArray>& file) {
        if (!file) return session_.alertNotification(career::kPrizeCodeUnreachableAlert);
        answered(career::redeemPrizeCode(session_, entry, platform::decodeVariables(*file)));
    });
}

}  // namespace shell
