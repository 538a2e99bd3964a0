#include "app/game.h"

#include "app/screens.h"
#include "platform/memory.h"

namespace app {

Game::Game(platform::Services& services, std::uint32_t seed)
    : audio_(*services.audio), root_(services, seed, allScreens()) {
    platform::returnLargeBlocks();
}

void Game::advance(base::Millis span) {
    stage::Clock& clock = stage().clock();
    const base::Millis end = clock.now() + span;
    for (base::Millis moment = clock.now() - 1ms; moment < end;) {
        moment = std::min(nextDue().value_or(end), end);
        // Whichever of the two has nothing to do at this moment gets there first, so that the other finds it on time.
        if (clock.nextDue().value_or(base::Millis::max()) <= moment + 1us) audio_.advanceTo(moment);
        stage().advance(moment - clock.now());
        audio_.advanceTo(moment);
        stage().settle();
    }
}

std::optional<base::Millis> Game::nextDue() {
    const auto timer = stage().clock().nextDue();
    const auto sound = audio_.nextDue();
    if (timer && sound) return std::min(*timer, *sound);
    return timer ? timer : sound;
}

}  // namespace app
