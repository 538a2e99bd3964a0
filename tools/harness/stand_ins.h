#pragma once

#include "platform/services.h"

namespace harness {

enum class DeviceKind { Desktop, IOS, Android };

/// What lies outside the game and outlives a run of it: what the player will do there, and what the game did there.
struct World {
    DeviceKind device = DeviceKind::Desktop;
    QDateTime now{QDate(2026, 6, 15), QTime(12, 0)};
    /// The file that the next picker returns; without one the player cancels.
    std::optional<QString> nextPick;

    std::vector<QUrl> links;
    std::vector<platform::Post> posts;
    std::vector<std::string> sounds;
    bool bannerShown = false;
};

/// Replaces the services that need a person or a phone. Stores, sound, downloads and the camera roll stay real.
void installStandIns(platform::Services& services, World& world);

}  // namespace harness
