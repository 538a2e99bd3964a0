/*
 * Sells the editor for coins: too few coins bring an alert and no change, otherwise the unlock is
 * recorded and the price taken.
 */
#include "career/rules/editor_lock.h"

namespace career {

bool unlockEditor(Session& session) {
    if (!session.career().canAfford(kEditorPrice)) {
        session.alertNotification("You don't have enough QV Coins to unlock the driver & passenger editor.");
        return false;
    }
    session.career().characterEditorUnlocked = true;
    session.pay(kEditorPrice);
    session.alertNotification("Driver & Passenger editor has been unlocked.");
    return true;
}

}  // namespace career
