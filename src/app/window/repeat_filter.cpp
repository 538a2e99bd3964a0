#include "app/window/repeat_filter.h"

namespace app {
namespace {

/// The wait is several turns of the event loop, so that one slow paint cannot use it all up.
constexpr int kTurns = 3;
constexpr std::chrono::milliseconds kTurn{8};

}  // namespace

RepeatFilter::RepeatFilter(std::function<void(QKeyEvent&)> pass) : pass_(std::move(pass)) {
    wait_.setInterval(kTurn);
    wait_.callOnTimeout([this] {
        if (--turnsLeft_ == 0) passRelease();
    });
}

void RepeatFilter::take(QKeyEvent& event) {
    const bool press = event.type() == QEvent::KeyPress;
    if (press && release_ && release_->key() == event.key() && release_->timestamp() == event.timestamp()) {
        release_.reset();
        QKeyEvent repeat(QEvent::KeyPress, event.key(), event.modifiers(), event.text(), true);
        return pass_(repeat);
    }
    passRelease();
    if (press || event.isAutoRepeat()) return pass_(event);
    release_.reset(event.clone());
    turnsLeft_ = kTurns;
    wait_.start();
}

void RepeatFilter::passRelease() {
    wait_.stop();
    if (const std::unique_ptr<QKeyEvent> release = std::move(release_)) pass_(*release);
}

}  // namespace app
