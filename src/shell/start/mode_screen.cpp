/*
 * Offers the two modes as poster cards and passes the choice on. A press stores the mode in the
 * visit's ModeChoice and goes to the loading screen, which reads it there to pick the next screen.
 * The career card also starts the soundtrack, unless the music value is false.
 */
#include "shell/start/mode_screen.h"

#include "platform/settings.h"
#include "shell/start/mode_card.h"
#include "shell/start/start_art.h"

namespace shell {

ModeScreen::ModeScreen(GameRoot& root) : Screen(root) {
    addCity(*this, 0.55);
    addLogo(*this, 34, 0.62);
    const ModeCardSpec tweak{.topLeft = {40, 158},
                             .scene = "start/studio",
                             .car = Poster::Studio,
                             .carScale = 0.5,
                             .icon = "spray",
                             .title = "TWEAK MODE",
                             .promise = "Every part and colour, for free.",
                             .accent = ui::kIon};
    const ModeCardSpec career{.topLeft = {500, 158},
                              .scene = "start/strip",
                              .car = Poster::Strip,
                              .carScale = 0.45,
                              .icon = "flag",
                              .title = "CAREER MODE",
                              .promise = "Buy it, build it, race it.",
                              .accent = ui::kFlare};
    add<ModeCard>("tweakmode", tweak).onPress([this] { choose(Mode::Tweak); });
    add<ModeCard>("careermode", career).onPress([this] { careermodeHandler(); });
    add<stage::Text>("versionDisplay", QRectF(280, 602, 400, 26), ui::bodyStyle(17, ui::kMist).centred(),
                     "Quelvane v." + platform::settings().version);
    root.banner().load();
}

void ModeScreen::careermodeHandler() {
    choose(Mode::Career);
    // Only a value that is false keeps the music off; any other result of the lookup starts it.
    if (!root_.qv().get("music").isFalse()) root_.startSoundtrack();
}

void ModeScreen::choose(Mode mode) {
    root_.play(Sound::Mode);
    // Recorded before the change of screen, so the choice is in place when the loading screen
    // reads it. A ModeChoice starts out as Tweak.
    root_.visit<ModeChoice>().modeSelected = mode;
    root_.go(ScreenId::Loading);
}

}  // namespace shell
