/*
 * Copies a career between its fields and a key-value store. Loading and saving walk the same key
 * list, so a key added there is handled in both directions. Cars lie outside that list: a slot has
 * one key for the car and one for its design, and storedCars_ remembers what they hold so that a
 * save can skip unchanged cars. Loading fills that memory, saving updates it, and clearing the
 * store has to empty it too.
 */
#include "career/storage/career_store.h"

#include "career/numbers.h"
#include "career/storage/car_codec.h"
#include "career/storage/design_codec.h"
#include "career/storage/profile_keys.h"
#include "career/storage/progress_codec.h"

namespace career {
namespace {

constexpr Range kSlotRange{0, kSlotCount};
/// The console can push the count of cars below zero.
constexpr Range kSignedCountRange{-kCountRange.high, kCountRange.high};

/// Calls `visit(key, field)`, for a number `visit(key, field, range)`, with everything of a game but its cars.
template <typename Game, typename Visit>
void forEachKey(Game& game, Visit visit) {
    // kAnyNumber still turns away NaN and the infinities, which fail the comparison with its ends.
    visit("user_money", game.user_money, kAnyNumber);
    visit("user_coins", game.user_coins, kAnyNumber);
    visit("user_inCar", game.user_inCar, kSlotRange);
    visit("user_drivingCar", game.user_drivingCar, kSlotRange);
    visit("user_carCount", game.user_carCount, kSignedCountRange);
    visit("user_carMax", game.user_carMax, kSlotRange);
    visit("user_level", game.user_level, kCountRange);
    visit("level_experience", game.level_experience, Range{0, kFullLevel});
    visit("user_jobs", game.user_jobs, Range{0, kJobSlots});
    visit("jobsStatus", game.jobsStatus);
    visit("user_fuel", game.user_fuel, Range{0, kFullTank});
    visit("racerProgress", game.racerProgress);
    visit("user_wins", game.user_wins, kCountRange);
    visit("user_losses", game.user_losses, kCountRange);
    visit("goalsArray", game.goalsArray);
    visit("spotsProgress", game.spotsProgress);
    visit("user_houses", game.user_houses, Range{0, kHomes.size()});
    for (const Home& owned : kHomes) visit(toText(owned.key) + "_owned", game.homesOwned[owned.kind]);
    visit("parking_slots", game.parking_slots);
}

// The field's type picks the way at compile time: numbers and flags go through Reader::read,
// numbers with their range, and records through their own decode.
template <typename Field, typename... Limits>
void loadKey(const platform::Store& store, const QString& key, Field& field, Limits... range) {
    Reader in(key);
    if constexpr (std::is_arithmetic_v<Field>) {
        in.read(store.get(key), field, range...);
    } else {
        decode(store.get(key), field, in);
    }
}

template <typename Field>
QCborValue storedForm(const Field& field) {
    if constexpr (std::is_same_v<Field, int>) {
        // An int becomes a real here, while a bool or a double passes unchanged below.
        return real(field);
    } else if constexpr (std::is_arithmetic_v<Field>) {
        return field;
    } else {
        return encode(field);
    }
}

QString carKey(int slot) {
    return QString("user_car%1").arg(slot);
}

QString designKey(int slot) {
    return QString("car%1_parts_colours").arg(slot);
}

}  // namespace

Profile CareerStore::loadProfile() const {
    return readProfile(store_);
}

SavedGame CareerStore::loadGame() {
    SavedGame game;
    forEachKey(game, [this](const QString& key, auto& field, auto... range) { loadKey(store_, key, field, range...); });
    storedCars_.clear();
    int slot = 0;
    // Slots count from 1, so cars[0] is read from user_car1.
    for (auto& car : game.cars) car = loadCar(++slot);
    return game;
}

std::optional<OwnedCar> CareerStore::loadCar(int slot) {
    Reader carIn(carKey(slot));
    auto car = decodeUserCar(store_.get(carKey(slot)), carIn);
    if (!car) return std::nullopt;

    Reader designIn(designKey(slot));
    car->partsColours = decodeCareerDesign(store_.get(designKey(slot)), designIn);
    // A mended car is not remembered, so the next save writes it whole and replaces the stored
    // record.
    if (!carIn.mended() && !designIn.mended()) storedCars_[slot] = car;
    return car;
}

bool CareerStore::save(const Career& career) {
    forEachKey(career, [this](const QString& key, const auto& field, auto...) { store_.set(key, storedForm(field)); });
    int slot = 0;
    for (const auto& car : career.cars) saveCar(++slot, car);
    writeProfile(store_, career);
    return store_.flush();
}

void CareerStore::saveCar(int slot, const std::optional<OwnedCar>& car) {
    const auto known = storedCars_.find(slot);
    const bool isKnown = known != storedCars_.end();
    // Two empty optionals compare equal, so a slot known to be empty is skipped too. It becomes
    // known at its first save, as loadCar returns before recording an empty slot.
    if (isKnown && known->second == car) return;

    // Paint and installs change only the design, which is small.
    const OwnedCar* stored = isKnown && known->second ? &*known->second : nullptr;
    const bool onlyDesign =
        stored && car && stored->userCar == car->userCar && stored->purchasedParts == car->purchasedParts;
    if (!onlyDesign) store_.set(carKey(slot), encodeUserCar(car ? &*car : nullptr));
    // An emptied slot gets a default design, so nothing of the former car's paint remains under
    // the key.
    store_.set(designKey(slot), encodeCareerDesign(car ? car->partsColours : PartsColours()));
    storedCars_[slot] = car;
}

bool CareerStore::clear() {
    // Without this, the next save would take equal cars for stored ones and leave them out of the
    // emptied store.
    storedCars_.clear();
    store_.clear();
    return store_.flush();
}

}  // namespace career
