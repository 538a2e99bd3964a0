#pragma once

#include "platform/share_sheet.h"

namespace platform {

/// Hands a post to the network's web page. A browser tells nothing back, so this never counts as an opened composer.
class WebShare final : public ShareSheet {
public:
    explicit WebShare(std::function<void(const QUrl&)> openLink) : openLink_(std::move(openLink)) {}

    bool compose(const Post& post) override;

private:
    std::function<void(const QUrl&)> openLink_;
};

}  // namespace platform
