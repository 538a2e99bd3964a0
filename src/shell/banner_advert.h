#pragma once

#include "platform/adverts.h"
#include "platform/device.h"
#include "stage/clock.h"

namespace shell {

/// The game's one advert: loaded on the mode screen, kept hidden, and shown by a few screens.
class BannerAdvert {
public:
    BannerAdvert(platform::Adverts& adverts, const platform::Device& device, stage::Clock& clock)
        : adverts_(adverts), device_(device), clock_(clock) {}

    /// Replaces the banner with a new one. Only iOS and Android have an ad unit; elsewhere nothing happens.
    void load();
    void showBanner();
    void removeBanner();
    void removeOnNextFrame();

private:
    void bannerReady();

    platform::Adverts& adverts_;
    const platform::Device& device_;
    stage::Clock& clock_;
    std::unique_ptr<platform::Banner> banner_;
    base::Connection loading_;
    base::Connection removal_;
    bool adLoaded_ = false;
};

}  // namespace shell
