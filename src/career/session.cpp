#include "career/session.h"

#include "base/log.h"

namespace career {
namespace {

constexpr double kLevelUpCash = 10'000;
constexpr double kLevelUpCoins = 3;

}  // namespace

Session::Session(platform::Store& store) : store_(store), career_{SavedGame(), store_.loadProfile()} {}

void Session::loadUser() {
    SavedGame& game = career_;
    if (career_.initialLaunch) {
        game = store_.loadGame();
    } else {
        qCDebug(trace) << "initializing initial launch variables";
        game = {};
        career_.initialLaunch = true;
        career_.music = true;
        saveUser();
    }
    qCDebug(trace) << "played user data displayed";
}

bool Session::saveUser() {
    return reported(store_.save(career_));
}

void Session::startOver() {
    career_ = {};
    reported(store_.clear());
}

bool Session::reported(bool saved) const {
    if (!saved) {
        qCWarning(trace) << "The career could not be saved.";
        saveFailed();
    }
    return saved;
}

void Session::addMoney(double amount) {
    career_.user_money += amount;
    walletChanged();
    goals(GoalGroup::Cash);
}

void Session::subtractMoney(double amount) {
    career_.user_money -= amount;
    walletChanged();
}

void Session::addCoins(double amount) {
    career_.user_coins += amount;
    walletChanged();
}

void Session::subtractCoins(double amount) {
    addCoins(-amount);
}

void Session::earn(Price reward) {
    reward.currency == Currency::Cash ? addMoney(reward.amount) : addCoins(reward.amount);
}

void Session::pay(Price price) {
    price.currency == Currency::Cash ? subtractMoney(price.amount) : subtractCoins(price.amount);
}

void Session::setFuel(int units) {
    career_.user_fuel = std::clamp(units, 0, kFullTank);
    fuelChanged();
}

void Session::goals(GoalGroup group) {
    for (const Goal* goal : goalsDue(career_, group)) {
        career_.goalsArray.awarded.set(goal->slot);
        goalAwarded(*goal);
        addCoins(goal->coins);
    }
}

void Session::experience(double points) {
    career_.level_experience += points;
    if (career_.level_experience >= kFullLevel) return levelUp();
    experienceChanged(false);
}

void Session::levelUp() {
    ++career_.user_level;
    career_.level_experience += kStartOfLevel - kFullLevel;
    addMoney(kLevelUpCash);
    addCoins(kLevelUpCoins);
    alertNotification("Level Up! $10,000 QV Cash & 3 QV Coins have been awarded.");
    goals(GoalGroup::Level);
    experienceChanged(true);
    saveUser();
}

}  // namespace career
