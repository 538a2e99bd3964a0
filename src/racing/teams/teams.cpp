/*
 * Works out the prize for beating a racer, and sells a look at that racer's car through the
 * session's alerts.
 */
#include "racing/teams/teams.h"

#include "career/numbers.h"
#include "racing/opponents/racers.h"

namespace racing {
namespace {

constexpr int kMemberRewardStep = 100;
constexpr int kLeaderRewardStep = 5000;
constexpr int kBeatenShare = 20;
constexpr career::Price kLookPrice = career::coins(1);

}  // namespace

int racerReward(const career::RacerProgress& progress, int racer) {
    // The leader of team 2 pays 5000 * 3 = 15000, and 750 once beaten. Both steps are multiples of
    // 20, so the division leaves no remainder.
    const int reward = isLeader(racer) ? kLeaderRewardStep * (teamOf(racer) + 1) : kMemberRewardStep * (racer + 1);
    return progress.beaten(racer) ? reward / kBeatenShare : reward;
}

void lookUnderHood(career::Session& session, int racer) {
    const career::Career& career = session.career();
    if (!career.canAfford(kLookPrice)) {
        return session.alertNotification("You don't have enough coins, finish some jobs at the shop or purchase more.");
    }
    const RacerRecord& record = racerRecord(racer);
    // Stands in for a racer whose record has no power of its own: the power of the car the player
    // drives, or 0 without one.
    const double boss_hp = career.drivenCar() ? career.drivenCar()->userCar.spec.hp : 0;
    session.alertNotification(QString("%1's car weighs in at %2lbs. with %3 HP.")
                                  .arg(career::toText(record.name), career::numberText(record.weight),
                                       career::numberText(record.hp ? *record.hp : boss_hp)));
    session.pay(kLookPrice);
}

}  // namespace racing
