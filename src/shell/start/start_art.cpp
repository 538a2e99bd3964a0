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
    return screen.addPicture(stage::svg("start/logo"), "logo")
        .setScale(scale)
        .moveTo(QPointF(stage::kWidth / 2, top) - kTopOfLetters * scale);
}

}  // namespace shell
