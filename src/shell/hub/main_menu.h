#pragma once

#include "shell/career_mode.h"
#include "ui/slide_menu.h"

namespace shell {

/// `main_menu` and the button that opens it. It has no way out but its entries.
class MainMenu : public ui::SlideMenu {
public:
    explicit MainMenu(GameRoot& root);

    /// Makes `menu_navigation`, which lies on the status bar while the menu slides beneath it.
    void attachButton(stage::Node& bar);
    stage::Node& menuButton() const { return *button_; }
    Section section() const { return static_cast<Section>(button_->frame()); }
    void open(Section section);

private:
    GameRoot& root_;
    stage::Node* button_ = nullptr;
};

}  // namespace shell
