/*
 * Shows a random tip while a bar fills over 1200 ms, then goes on to the screen for the mode kept
 * in ModeChoice. The wait is a fixed time and does not measure work being done.
 */
#include "shell/start/loading_screen.h"

#include "shell/start/mode_choice.h"
#include "shell/start/start_art.h"
#include "shell/start/tips.h"
#include "ui/panel.h"

namespace shell {
namespace {

constexpr base::Millis kWait = 1200ms;

}  // namespace

LoadingScreen::LoadingScreen(GameRoot& root) : Screen(root) {
    addLoadingScene(*this);
    auto& panel = add<ui::Panel>("tip_panel", ui::PanelSpec{.box = {130, 330, 700, 140}, .title = "TIP"});
    panel.add<stage::Text>("tips", panel.content(), ui::boldStyle(22).centred().wrapped(),
                           tipFor(root.random().unit()));
    ui::Meter& progress = addLoadingBar(*this, 0);
    // Uses the same time as the timer below, so the bar is full when the screen changes.
    progress.tween({.time = kWait, .step = [&progress](double share) { progress.setValue(share); }});
    after(kWait, [this] { loadingtimerDone(); });
}

void LoadingScreen::loadingtimerDone() {
    root_.go(root_.visit<ModeChoice>().modeSelected == Mode::Tweak ? ScreenId::TweakMode : ScreenId::Loading2);
}

}  // namespace shell
