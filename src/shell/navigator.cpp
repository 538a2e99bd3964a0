/*
 * Swaps the screen held under `holder_`, never inside the call that asks for it. A request is
 * stored and a deferred step carries it out, so a handler can finish before its own screen is
 * destroyed.
 */
#include "shell/navigator.h"

#include "base/log.h"
#include "shell/screen.h"

namespace shell {

Navigator::Navigator(GameRoot& root, stage::Node& holder, ScreenTable screens)
    : root_(root), holder_(holder), screens_(std::move(screens)) {}

Navigator::~Navigator() = default;

void Navigator::go(ScreenId screen) {
    if (screen == current_) {
        // Asking for the current screen also withdraws a change that is still waiting.
        requested_.reset();
    } else {
        request(screen);
    }
}

void Navigator::reenter() {
    request(current_);
}

void Navigator::close() {
    if (holder_.childCount() > 0) holder_.childAt(0).detach();
    requested_.reset();
}

void Navigator::request(ScreenId screen) {
    requested_ = screen;
    root_.stage().defer([this] {
        // Of several deferred steps the first takes the request, and the rest find it empty.
        if (requested_) enter(*std::exchange(requested_, std::nullopt));
    });
}

void Navigator::enter(ScreenId screen) {
    const auto factory = screens_.find(screen);
    // Checked before close(), so an unknown screen leaves the present one standing.
    if (factory == screens_.end()) {
        qCWarning(trace) << "There is no screen" << labelOf(screen).data();
        return;
    }
    close();
    current_ = screen;
    qCDebug(trace) << "Entering" << labelOf(screen).data();
    entering(screen);
    holder_.adopt(factory->second(root_));
}

}  // namespace shell
