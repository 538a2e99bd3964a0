/*
 * Carries a signal into the event loop through an eventfd: `ring` writes to it, and the notifier
 * then calls `quit`. The descriptor is opened before the handlers are set and closed after they
 * are reset.
 */
#include "platform/desktop/quit_signals.h"

#include <cerrno>
#include <csignal>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {
namespace {

/// A signal handler may do next to nothing, so it only rings this.
int doorbell = -1;

void ring(int /*signal*/) {
    // The handler may cut in between a failed call and the look at its `errno`.
    const int interruptedError = errno;
    eventfd_write(doorbell, 1);
    errno = interruptedError;
}

void handleWith(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> quit) {
    doorbell = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (doorbell < 0) return;
    notifier_.setSocket(doorbell);
    notifier_.setEnabled(true);
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this, quit = std::move(quit)] {
        // Nothing reads the counter, so the descriptor stays readable and would call `quit` over
        // and over.
        notifier_.setEnabled(false);
        quit();
    });
    handleWith(ring);
}

QuitSignals::~QuitSignals() {
    if (doorbell < 0) return;
    handleWith(SIG_DFL);
    notifier_.setEnabled(false);
    close(std::exchange(doorbell, -1));
}

}  // namespace platform
