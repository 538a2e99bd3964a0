/*
 * Loads a banner for the phone platforms and shows or removes it on request, doing neither before
 * a load has succeeded.
 */
#include "shell/banner_advert.h"

#include "platform/settings.h"

namespace shell {

void BannerAdvert::load() {
    const platform::OS os = device_.getOS();
    if (os != platform::OS::IOS && os != platform::OS::Android) return;

    const platform::Settings& settings = platform::settings();
    banner_ = adverts_.createBanner(os == platform::OS::IOS ? settings.iosMoPub : settings.androidMoPub);
    loading_ = banner_->load([this](bool loaded) {
        if (loaded) bannerReady();
    });
}

void BannerAdvert::bannerReady() {
    banner_->moveTo({(device_.screenResolution.width() - banner_->width()) / 2, 0});
    adLoaded_ = true;
}

void BannerAdvert::showBanner() {
    // Calls off a removal still waiting for its frame, which would otherwise take away the banner
    // just shown.
    removal_.disconnect();
    if (adLoaded_) banner_->show();
}

void BannerAdvert::removeBanner() {
    removal_.disconnect();
    if (adLoaded_) banner_->remove();
}

void BannerAdvert::removeOnNextFrame() {
    // Subscribes to every frame but runs once, because removeBanner begins by disconnecting
    // removal_.
    removal_ = clock_.everyFrame([this] { removeBanner(); });
}

}  // namespace shell
