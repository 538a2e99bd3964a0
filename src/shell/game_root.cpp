/*
 * Builds the stage in layers from back to front, starts the navigator on them and clears away a
 * mode's state when the player returns to the title or mode screen.
 */
#include "shell/game_root.h"

namespace shell {

GameRoot::GameRoot(platform::Services& services, std::uint32_t seed, ScreenTable screens)
    : services_(services),
      qv_(services.stores->open("VUZudov")),
      random_(seed),
      backdrop_(stage_.add("layer_backdrop")),
      screens_(stage_.add("layer_screen")),
      chrome_(stage_.add("layer_chrome")),
      overlays_(stage_.add("layer_overlays")),
      banner_(*services.adverts, services.device, stage_.clock()),
      navigator_(*this, screens_, std::move(screens)) {
    navigator_.entering.listen([this](ScreenId screen) {
        if (screen == ScreenId::Title || screen == ScreenId::Modes) endVisit();
    });
    // The listener above has to be in place before this first entry.
    navigator_.reenter();
    stage_.settle();
}

GameRoot::~GameRoot() {
    // Screens hold references into the visit, as `CareerScreen` does, so they close before its
    // state is cleared.
    navigator_.close();
    endVisit();
    stage_.settle();
}

platform::Channel GameRoot::play(Sound sound, const platform::PlayOptions& options) {
    return services_.audio->play(std::string(assetName(sound)), options);
}

void GameRoot::startSoundtrack() {
    // Overwriting the channel without this would lose the handle that stops the earlier track.
    stopSoundtrack();
    soundtrackChannel_ = play(Sound::CareerTrack, {.loops = platform::Audio::kForever});
}

void GameRoot::endVisit() {
    // The pieces go first, and at once: their destructors may still use the state.
    for (stage::Node* layer : {&overlays_, &chrome_, &backdrop_}) {
        while (layer->childCount() > 0) layer->children().back()->detach();
    }
    visit_.clear();
}

}  // namespace shell
