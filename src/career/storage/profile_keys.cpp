/*
 * Reads and writes the player's settings and one-time marks, each under a key of its own. Reading
 * starts from a default Profile and touches a field if its key is present, so an absent key passes
 * without a line in the log. Writing leaves out optional values that are unset and marks that are
 * false, and it removes nothing from the store.
 */
#include "career/storage/profile_keys.h"

#include "career/storage/character_codec.h"
#include "career/storage/tracker_codec.h"

namespace career {
namespace {

// A name's position is cast to Quality and back, so the order has to follow the enum.
constexpr std::array kQualityNames{"LOW", "MEDIUM"};
constexpr std::array kSpeedUnitNames{"kph", "mph"};
constexpr Range kDayRange{1, 31};

/// Stored as true once they are set, and absent before.
constexpr std::array kMarks{
    std::pair("characterEditorUnlocked", &Profile::characterEditorUnlocked),
    std::pair("initialPlay", &Profile::initialPlay),
    std::pair("initialRace", &Profile::initialRace),
};

}  // namespace

Profile readProfile(const platform::Store& store) {
    const auto ifStored = [&](const char* key, auto read) {
        // With a Reader for each key, one bad value does not silence the log line of another key.
        Reader in(key);
        if (const QCborValue value = store.get(key); !isAbsent(value)) read(value, in);
    };
    Profile profile;
    // Presence alone counts for these two keys, whatever their value.
    profile.initialLaunch = !isAbsent(store.get("initialLaunch"));
    profile.playerCreated = !isAbsent(store.get("playerCreated"));
    ifStored("music", [&](const QCborValue& value, Reader& in) { in.read(value, profile.music); });
    ifStored("Quality", [&](const QCborValue& value, Reader& in) {
        if (const auto index = in.choice(value, kQualityNames)) profile.quality = static_cast<Quality>(*index);
    });
    ifStored("speedunit", [&](const QCborValue& value, Reader& in) {
        if (const auto index = in.choice(value, kSpeedUnitNames)) profile.speedunit = static_cast<SpeedUnit>(*index);
    });
    ifStored("trackerObject", [&](const QCborValue& value, Reader& in) {
        // emplace runs for a map alone; anything else is rejected and leaves trackerObject as it
        // started.
        if (value.isMap() || in.reject(value)) decode(value, profile.trackerObject.emplace(), in);
    });
    ifStored("characterArray", [&](const QCborValue& value, Reader& in) { decode(value, profile.characterArray, in); });
    ifStored("shareDate", [&](const QCborValue& value, Reader& in) {
        if (int day = 0; in.read(value, day, kDayRange)) profile.shareDate = day;
    });
    for (const auto& mark : kMarks) {
        ifStored(mark.first, [&](const QCborValue& value, Reader& in) { in.read(value, profile.*mark.second); });
    }
    return profile;
}

void writeProfile(platform::Store& store, const Profile& profile) {
    if (profile.initialLaunch) store.set("initialLaunch", "created");
    store.set("music", profile.music);
    if (profile.quality) store.set("Quality", kQualityNames[indexOf(*profile.quality)]);
    if (profile.speedunit) store.set("speedunit", kSpeedUnitNames[indexOf(*profile.speedunit)]);
    if (profile.trackerObject) store.set("trackerObject", encode(*profile.trackerObject));
    if (profile.playerCreated) {
        store.set("playerCreated", "true");
        // Goes together with playerCreated: until a player is created, the characters are not
        // written.
        store.set("characterArray", encode(profile.characterArray));
    }
    if (profile.shareDate) store.set("shareDate", real(*profile.shareDate));
    for (const auto& [key, mark] : kMarks) {
        if (profile.*mark) store.set(key, true);
    }
}

}  // namespace career
