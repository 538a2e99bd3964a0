#pragma once

#include <map>

#include "career/career.h"
#include "platform/store.h"

namespace career {

inline constexpr auto kCareerStoreName = "VUZudov";

/// Moves a career into and out of its store. Loading never fails: what cannot be used takes its starting value.
class CareerStore {
public:
    explicit CareerStore(platform::Store& store) : store_(store) {}

    Profile loadProfile() const;
    SavedGame loadGame();

    // Both give whether the change reached the disk.
    [[nodiscard]] bool save(const Career& career);
    [[nodiscard]] bool clear();

private:
    std::optional<OwnedCar> loadCar(int slot);
    void saveCar(int slot, const std::optional<OwnedCar>& car);

    platform::Store& store_;
    /// What the store is known to hold, by slot. A car's decals weigh megabytes, so only a changed car is encoded.
    std::map<int, std::optional<OwnedCar>> storedCars_;
};

}  // namespace career
