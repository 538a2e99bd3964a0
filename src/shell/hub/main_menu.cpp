/*
 * Drives the main menu from one table of sections, which supplies the drawer's entries, the
 * button's icons and the screens to enter. A picked row and a direct call both end in `open`,
 * which marks the row, moves the button to the section's frame and leaves for the screen. That
 * frame is also the record that `section()` reads.
 */
#include "shell/hub/main_menu.h"

#include "ui/paint.h"
#include "ui/tag.h"

namespace shell {
namespace {

struct SectionRow {
    const char* name;
    const char* text;
    const char* icon;
    ScreenId screen;
};

/// In the order of `Section`, from `Home`.
constexpr std::array kSections{
    SectionRow{"menu_home", "Home", "home", ScreenId::Home},
    SectionRow{"menu_settings", "Settings", "settings", ScreenId::Settings},
    SectionRow{"menu_garage", "Auto Shop", "garage", ScreenId::Garage},
    SectionRow{"menu_race", "Race", "flag", ScreenId::Race},
    SectionRow{"menu_dealership", "Dealership", "key", ScreenId::Dealership},
    SectionRow{"menu_shop", "Shop", "wrench", ScreenId::Shop},
    SectionRow{"menu_purchases", "Purchases", "cart", ScreenId::Purchases},
};
// Turns a row into a frame or a `Section` and back: row 3, "Race", is 2 + 3 = 5, `Section::Race`.
constexpr int kFirstFrame = static_cast<int>(Section::Home);

ui::SlideMenuSpec drawer() {
    ui::SlideMenuSpec spec{.waits = ui::Waits::Above};
    for (const SectionRow& row : kSections) spec.entries.push_back({row.name, row.text, row.icon});
    return spec;
}

/// The menu's three lines, and from frame 2 on the icon of a section beside them.
class MenuButton : public stage::Node {
public:
    MenuButton() : Node("menu_navigation") {
        constexpr QRectF kPlate{-14, -6, 100, 52};
        constexpr QRectF kReach{0, 0, 88, 54};
        setPicture(ui::platePicture(kPlate, ui::Tone::Primary)).setBounds(kReach).setHitArea(kReach);
        lines_ = &add<ui::Icon>("", ui::IconSpec{.icon = "menu", .centre = {40, 22}, .size = 38});
        section_ = &add<ui::Icon>("", ui::IconSpec{.centre = {62, 22}, .size = 28, .colour = QColor(0xFFE3EA)});
        // 2 + 7 - 1 = 8, the number of `Purchases`.
        setFrameCount(kFirstFrame + kSections.size() - 1);
    }

protected:
    void showFrame(int frame) override {
        if (frame < kFirstFrame) return;
        // Moves the lines from 40 to 24, so that they end at 43 and clear the section's icon,
        // which begins at 48.
        lines_->setX(24);
        section_->setIcon(kSections.at(static_cast<std::size_t>(frame - kFirstFrame)).icon);
    }

private:
    ui::Icon* lines_;
    ui::Icon* section_;
};

}  // namespace

MainMenu::MainMenu(GameRoot& root) : SlideMenu("main_menu", drawer()), root_(root) {
    setCached(true);
    picked.listen([this](int row) { open(static_cast<Section>(kFirstFrame + row)); });
}

void MainMenu::attachButton(stage::Node& bar) {
    // Null until now, so this has to run before `open`, `section` or `menuButton`.
    button_ = &bar.add<MenuButton>().onPress([this] {
        root_.play(Sound::Menu);
        slideIn();
    });
}

void MainMenu::open(Section section) {
    // `None` is no valid argument: its row would be -1, outside the table.
    const int row = static_cast<int>(section) - kFirstFrame;
    root_.play(Sound::Menu2);
    choose(row);
    button_->gotoFrame(static_cast<int>(section));
    slideOut([this, screen = kSections.at(static_cast<std::size_t>(row)).screen] { root_.go(screen); });
}

}  // namespace shell
