#pragma once

#include <array>
#include <optional>

#include "career/records/character_record.h"
#include "career/records/owned_car.h"
#include "career/records/progress.h"
#include "career/records/tracker.h"
#include "career/tables/homes.h"

namespace career {

inline constexpr int kJobSlots = 5;
inline constexpr int kFullTank = 10;
inline constexpr double kStartOfLevel = 1;
inline constexpr double kFullLevel = 135;

/// By parking place, from 0: the slot parked there, or 0 while it is free.
using ParkingSlots = std::array<int, kSlotCount>;

enum class SpeedUnit { Kph, Mph };
enum class Quality { Low, Medium };

/// What a visit to career mode loads and plays on. Fields bear the names of their store keys, and a new one holds the
/// starting values.
///
/// The codes console can make the counts, the parking slots and the cars disagree, so ask `car()` before using one.
struct SavedGame {
    double user_money = 0;  ///< changed through `Session`, like the coins
    double user_coins = 5;
    int user_inCar = 1;       ///< the slot of the driven car; 0 once that is sold
    int user_drivingCar = 0;  ///< the slot of the car bought last
    int user_carCount = 0;
    int user_carMax = 1;
    int user_level = 0;
    double level_experience = kStartOfLevel;
    int user_jobs = kJobSlots;  ///< free job slots
    JobsStatus jobsStatus;
    int user_fuel = 5;
    RacerProgress racerProgress;
    int user_wins = 0;
    int user_losses = 0;
    GoalProgress goalsArray;
    SpotsProgress spotsProgress;
    int user_houses = 1;
    PerHome<bool> homesOwned{{true}};
    ParkingSlots parking_slots{};
    std::array<std::optional<OwnedCar>, kSlotCount> cars;  ///< by slot, from 0

    /// The car of a slot from 1 to 10; null for an empty slot and for any other number.
    const OwnedCar* car(int slot) const;
    OwnedCar* car(int slot);
    const OwnedCar* drivenCar() const { return car(user_inCar); }
    OwnedCar* drivenCar() { return car(user_inCar); }
    /// Empties a slot and its parking place and counts one car less; whoever drove that car is left without one.
    void removeCar(int slot);

    bool canAfford(Price price) const { return funds(price.currency) >= price.amount; }
    double funds(Currency currency) const { return currency == Currency::Cash ? user_money : user_coins; }
    bool operator==(const SavedGame&) const = default;
};

/// The settings, the driver and the marks of first times: known from the title screen on, before any visit.
struct Profile {
    bool initialLaunch = false;  ///< the career has been started
    bool music = true;
    std::optional<Quality> quality;  ///< none until first switched
    std::optional<SpeedUnit> speedunit;
    std::optional<Tracker> trackerObject;  ///< none before the first entry
    bool playerCreated = false;
    CharacterRecord characterArray;  ///< stored once `playerCreated`
    bool characterEditorUnlocked = false;
    bool initialPlay = false;      ///< the introduction race has been won
    bool initialRace = false;      ///< the first race's help has been closed
    std::optional<int> shareDate;  ///< the day of the month of the last share

    bool imperial() const { return speedunit == SpeedUnit::Mph; }
    bool operator==(const Profile&) const = default;
};

/// Everything in the career store.
struct Career : SavedGame, Profile {
    bool operator==(const Career&) const = default;
};

}  // namespace career
