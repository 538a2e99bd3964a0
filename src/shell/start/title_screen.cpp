/*
 * Sets the stage's scale mode, lays out the city, the logo, a poster car and the start button, and
 * goes to the mode screen when that button is pressed.
 */
#include "shell/start/title_screen.h"

#include "shell/start/poster_car.h"
#include "shell/start/start_art.h"
#include "ui/button.h"

namespace shell {

TitleScreen::TitleScreen(GameRoot& root) : Screen(root) {
    root.stage().setScaleMode(stage::ScaleMode::ShowAll);
    addCity(*this);
    addLogo(*this, 46, 1.04);
    addPosterCar(*this, Poster::Title, {480, 516}, 1);
    add<ui::Button>(
        "go", ui::ButtonSpec{.box = {350, 552, 260, 64}, .text = "START", .tone = ui::Tone::Primary, .textSize = 44})
        .onPress([this] { goHandler(); });
}

void TitleScreen::goHandler() {
    root_.play(Sound::Mode);
    root_.go(ScreenId::Modes);
}

}  // namespace shell
