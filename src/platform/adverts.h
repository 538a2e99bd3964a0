#pragma once

#include <QPoint>
#include <QString>

#include "base/signal.h"

namespace platform {

/// A native view above the game, measured in device pixels. It starts hidden and leaves the screen when destroyed.
class Banner {
public:
    using Done = std::function<void(bool loaded)>;

    virtual ~Banner() = default;

    /// `done` is called once, later, unless the connection has been dropped by then.
    virtual base::Connection load(Done done) = 0;
    virtual int width() const = 0;
    virtual void moveTo(QPoint position) = 0;
    virtual void show() = 0;
    /// Takes it out of view; it stays loaded.
    virtual void remove() = 0;
};

class Adverts {
public:
    virtual ~Adverts() = default;
    /// A banner of the service's standard size.
    virtual std::unique_ptr<Banner> createBanner(const QString& adUnitId) = 0;
};

}  // namespace platform
