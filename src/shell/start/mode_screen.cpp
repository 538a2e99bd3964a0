#include "shell/start/mode_screen.h"

#include "platform/settings.h"
#include "shell/start/start_art.h"
#include "ui/button.h"

namespace shell {

ModeScreen::ModeScreen(GameRoot& root) : Screen(root) {
    addCity(*this, 0.55);
    addLogo(*this, 34, 0.62);
    add<ui::Button>("tweakmode", ui::ButtonSpec{.box = {40, 150, 420, 420}, .text = "TWEAK MODE"}).onPress([this] {
        choose(Mode::Tweak);
    });
    add<ui::Button>("careermode", ui::ButtonSpec{.box = {500, 150, 420, 420}, .text = "CAREER MODE"}).onPress([this] {
        careermodeHandler();
    });
    add<stage::Text>("versionDisplay", QRectF(280, 602, 400, 26), ui::bodyStyle(17, ui::kMist).centred(),
                     "Quelvane v." + platform::settings().version);
    root.banner().load();
}

void ModeScreen::careermodeHandler() {
    choose(Mode::Career);
    if (!root_.qv().get("music").isFalse()) root_.startSoundtrack();
}

void ModeScreen::choose(Mode mode) {
    root_.play(Sound::Mode);
    root_.visit<ModeChoice>().modeSelected = mode;
    root_.go(ScreenId::Loading);
}

}  // namespace shell
