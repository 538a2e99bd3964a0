/*
 * Builds the shared scenery from one city and one logo drawing, so that the screens using it
 * differ in darkness, position and scale.
 */
#include "shell/start/start_art.h"

#include "stage/stage.h"
#include "stage/svg.h"
#include "ui/theme.h"

namespace shell {

void addCity(stage::Node& screen, double dusk) {
    screen.addPicture(stage::svg("start/city"), "city");
    if (dusk > 0) screen.addPicture(stage::filled(stage::kArea, ui::faded(ui::kInk, dusk)));
}

stage::Node& addLogo(stage::Node& screen, double top, double scale) {
    constexpr QPointF kTopOfLetters{402, 36};
    // Subtracts the scaled anchor from the target, so the top of the letters lands there at any
    // scale. At 0.62 the anchor is 249.24, 22.32.
    return screen.addPicture(stage::svg("start/logo"), "logo")
        .setScale(scale)
        .moveTo(QPointF(stage::kWidth / 2, top) - kTopOfLetters * scale);
}

void addLoadingScene(stage::Node& screen) {
    addCity(screen, 0.55);
    addLogo(screen, 120, 0.85);
}

ui::Meter& addLoadingBar(stage::Node& screen, double share) {
    screen.add<stage::Text>("loading_caption", QRectF(280, 516, 400, 36), ui::headingStyle(32).centred(), "LOADING");
    return screen.add<ui::Meter>(
        "loading_bar", ui::MeterSpec{.box = {280, 560, 400, 18}, .value = share, .colour = ui::kFlare, .segments = 24});
}

}  // namespace shell
