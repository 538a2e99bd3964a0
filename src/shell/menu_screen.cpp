/*
 * Turns a menu description into a sliding menu and carries out the row that was picked. A pick
 * goes through rowPressed(), which a subclass may override, to leaveBy(), and the next screen is
 * entered only when the menu has slid out.
 */
#include "shell/menu_screen.h"

namespace shell {
namespace {

ui::SlideMenuSpec drawerOf(const MenuSpec& spec) {
    ui::SlideMenuSpec drawer{.title = spec.title, .accent = spec.accent};
    for (const MenuRow& row : spec.rows) drawer.entries.push_back(row.entry);
    return drawer;
}

}  // namespace

// The scenery is read before `spec` is moved from; later members read `spec_`, so it must stay
// declared before them.
MenuScreen::MenuScreen(GameRoot& root, MenuSpec spec)
    : CareerScreen(root, spec.scenery),
      spec_(std::move(spec)),
      scene_(add()),
      indicator_(add<SectionMark>(root, spec_.indicator)),
      menu_(add<ui::SlideMenu>(spec_.name, drawerOf(spec_))) {
    indicator_.hide();
    menu_.picked.listen([this](int row) { rowPressed(row); });
    root.play(Sound::Menu2);
    menu_.slideIn();
}

void MenuScreen::leaveBy(int row) {
    // A row outside the list makes at() throw.
    const MenuRow& chosen = spec_.rows.at(static_cast<std::size_t>(row));
    if (!chosen.leadsTo) return;
    if (!spec_.leavesSilently) root_.play(Sound::Menu);
    if (chosen.mark > 0) indicator_.mark(chosen.mark, chosen.entry.text);
    menu_.slideOut([this, screen = *chosen.leadsTo] { root_.go(screen); });
}

}  // namespace shell
