#pragma once

#include "shell/career_screen.h"
#include "ui/slide_menu.h"

namespace shell {

struct MenuRow {
    ui::Entry entry;
    /// None for a row that acts where it is, such as a switch.
    std::optional<ScreenId> leadsTo;
    int mark = 0;  ///< the indicator's frame for this row; 0 leaves the indicator alone
};

struct MenuSpec {
    std::string name;
    QString title;
    std::string indicator;
    std::vector<MenuRow> rows;
    QColor accent = ui::kFlare;
    Scenery scenery = Scenery::Garage;
    bool leavesSilently = false;
};

/// A section's own menu: it slides up on entry, and down again before the chosen screen is entered.
class MenuScreen : public CareerScreen {
public:
    MenuScreen(GameRoot& root, MenuSpec spec);

protected:
    /// Leaves by that row. Override it to refuse, or to do something first.
    virtual void rowPressed(int row) { leaveBy(row); }
    /// Slides the menu out and then enters the row's screen. A later call during the slide replaces this one.
    void leaveBy(int row);
    /// Stays on top of `scene`.
    ui::SlideMenu& menu() const { return menu_; }
    /// Beneath the menu: the parent for a backdrop.
    stage::Node& scene() const { return scene_; }

private:
    MenuSpec spec_;
    stage::Node& scene_;
    SectionMark& indicator_;
    ui::SlideMenu& menu_;
};

}  // namespace shell
