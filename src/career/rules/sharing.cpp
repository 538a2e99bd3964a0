#include "career/rules/sharing.h"

namespace career {

bool mayShare(const Session& session, int day) {
    if (session.career().shareDate != day) return true;
    session.alertNotification("You have already shared today. You can share again tomorrow.");
    return false;
}

void rewardShare(Session& session, int day) {
    session.alertNotification(
        "You have successfully shared your ride. 1 QV Coin has been awarded. You can share again tomorrow.");
    session.career().shareDate = day;
    session.addCoins(1);
}

}  // namespace career
