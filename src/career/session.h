#pragma once

#include "base/signal.h"
#include "career/career.h"
#include "career/storage/career_store.h"

namespace career {

/// The career being played, with the operations that every rule and screen shares. It shows nothing: the shell listens
/// to its signals and brings up the banners and the status bar.
class Session {
public:
    /// Reads the `Profile` at once; the rest holds its starting values until `loadUser`.
    explicit Session(platform::Store& store);

    Career& career() { return career_; }
    const Career& career() const { return career_; }

    /// Enters career mode: reads the saved game, or on the very first entry saves the starting one.
    void loadUser();
    /// Writes the whole career to disk. After a failure the next save tries again.
    bool saveUser();
    /// Forgets the career, the driver and the settings, on disk too.
    void startOver();

    // The wallet checks nothing and saves nothing.
    void addMoney(double amount);
    void subtractMoney(double amount);
    void addCoins(double amount);
    void subtractCoins(double amount);
    void earn(Price reward);
    void pay(Price price);

    /// Held to what the tank takes.
    void setFuel(int units);

    /// Awards and pays the goals of `group` that are due.
    void goals(GoalGroup group);
    /// Adds at most 100 points. Filling the level pays its reward and saves.
    void experience(double points);
    void alertNotification(const QString& text) const { alerted(text); }

    base::Signal<const QString&> alerted;
    base::Signal<const Goal&> goalAwarded;
    base::Signal<> walletChanged;
    /// Tells whether a new level began.
    base::Signal<bool> experienceChanged;
    base::Signal<> fuelChanged;
    base::Signal<> jobSlotsChanged;
    /// The listener tells the player `kSaveFailedAlert`, in a way that the same action's later alerts do not hide.
    base::Signal<> saveFailed;

private:
    void levelUp();
    bool reported(bool saved) const;

    CareerStore store_;
    Career career_;
};

inline constexpr auto kSaveFailedAlert = "Your game could not be saved.";

}  // namespace career
