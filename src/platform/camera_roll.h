#pragma once

#include <QImage>

#include "base/signal.h"

namespace platform {

/// Where the player's screenshots go.
class CameraRoll {
public:
    using Done = std::function<void(bool saved)>;

    virtual ~CameraRoll() = default;

    virtual bool available() const = 0;
    /// Saves in the background. Dropping the connection silences `done`; the picture is saved all the same.
    virtual base::Connection save(const QImage& picture, Done done) = 0;
    /// Whether an answer is still on its way.
    virtual bool busy() const = 0;
};

}  // namespace platform
