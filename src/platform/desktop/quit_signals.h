#pragma once

#include <functional>

#include <QSocketNotifier>

namespace platform {

/// While it lives, SIGTERM, SIGINT and SIGHUP do not kill the process but call `quit` from the event loop.
/// There can be only one.
class QuitSignals {
public:
    explicit QuitSignals(std::function<void()> quit);
    ~QuitSignals();

private:
    QSocketNotifier notifier_{QSocketNotifier::Read};
};

}  // namespace platform
