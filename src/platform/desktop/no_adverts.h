#pragma once

#include "platform/adverts.h"

namespace platform {

/// Stands where an advert service would: its banners fail to load.
class NoAdverts final : public Adverts {
public:
    std::unique_ptr<Banner> createBanner(const QString& adUnitId) override;
};

}  // namespace platform
