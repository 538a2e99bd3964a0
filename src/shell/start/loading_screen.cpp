#include "shell/start/loading_screen.h"

#include "shell/start/mode_choice.h"
#include "shell/start/start_art.h"
#include "shell/start/tips.h"
#include "ui/button.h"

namespace shell {
namespace {

constexpr base::Millis kWait = 1200ms;

}  // namespace

LoadingScreen::LoadingScreen(GameRoot& root) : Screen(root) {
    addCity(*this, 0.55);
    addLogo(*this, 110, 0.8);
    add<stage::Text>("tips", QRectF(150, 380, 660, 100), ui::boldStyle(22).centred().wrapped(),
                     tipFor(root.random().unit()));
    after(kWait, [this] { loadingtimerDone(); });
}

void LoadingScreen::loadingtimerDone() {
    root_.go(root_.visit<ModeChoice>().modeSelected == Mode::Tweak ? ScreenId::TweakMode : ScreenId::Loading2);
}

}  // namespace shell
