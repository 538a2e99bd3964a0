/*
 * Shows a dimmed screen with a note that asks the player to get into a car first.
 */
#include "shop/no_car_screen.h"

#include "ui/icon.h"
#include "ui/panel.h"
#include "ui/theme.h"

namespace shop {

NoCarScreen::NoCarScreen(shell::GameRoot& root) : CareerScreen(root, shell::Scenery::Dimmed) {
    auto& note = add<ui::Panel>("no_car", ui::PanelSpec{.box = {230, 230, 500, 170}, .title = "Nothing to work on"});
    const QRectF room = note.content();
    note.add<ui::Icon>("", ui::IconSpec{"key", {room.left() + 40, room.center().y()}, 64, ui::kSodium});
    // The icon is 64 wide around left + 40 and so ends at left + 72, and text from left + 100
    // clears it.
    note.add<stage::Text>("", room.adjusted(100, 0, 0, 0), ui::bodyStyle(21).wrapped(),
                          "You are not driving a vehicle. Get into one at your home, then come back.");
}

}  // namespace shop
