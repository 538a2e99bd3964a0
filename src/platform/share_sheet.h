#pragma once

#include <QImage>
#include <QUrl>

#include "base/signal.h"

namespace platform {

enum class ShareService { Facebook, Twitter };

struct Post {
    ShareService service = ShareService::Facebook;
    QString text;
    QUrl link;
    QImage picture;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    /// Whether a composer opened. One that did reports once, later: `completed` or `cancelled`.
    virtual bool compose(const Post& post) = 0;

    base::Signal<> completed;
    base::Signal<> cancelled;
};

}  // namespace platform
