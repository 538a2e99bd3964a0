#pragma once

#include "career/session.h"
#include "shell/game_root.h"

namespace ui {
class Banner;
}

namespace shell {

class AlertBanner;
class Garage;
class MainMenu;
class StatusBar;
class UserPopup;

/// The career of this stay. Until `CareerMode` has loaded the rest, only its `Profile` is read: enough for the wizard.
career::Session& sessionOf(GameRoot& root);

/// The parts of the game that the main menu leads to, numbered as the frames of its button.
enum class Section { None = 1, Home, Settings, Garage, Race, Dealership, Shop, Purchases };

/// All that lasts from entering the career to leaving it: the loaded game, the interface around every screen, and the
/// saves that the application's lifecycle calls for. Get it with `root.visit<CareerMode>()`.
class CareerMode {
public:
    explicit CareerMode(GameRoot& root);

    career::Session& session() const { return session_; }

    /// The section last chosen in the main menu.
    Section section() const;
    /// Does what the main menu's entry does: a second later its screen is entered.
    void openSection(Section section);
    /// Takes the main menu off the stage at once.
    void putMenuAway();
    /// `menu_navigation`, which the race's loading screen and a picture of the stage hide.
    stage::Node& menuButton() const;
    /// Hides or shows the whole career interface, the menu button included.
    void showInterface(bool shown);
    Garage& bgImage() const { return bgImage_; }

    /// Draws the driven car anew, in the status bar and in the garage; without one it empties both.
    void refresh_statusCar();
    void refreshDriverName();

    /// Stops the music and ends the career for the title or the mode screen. It does not save.
    void leaveFor(ScreenId screen);

private:
    void followLifecycle();
    void applyQuality();

    GameRoot& root_;
    career::Session& session_;
    Garage& bgImage_;
    UserPopup& popup_;
    MainMenu& mainMenu_;
    StatusBar& statusBar_;
    ui::Banner& goalBanner_;
    AlertBanner& alerts_;
    base::Connections connections_;
};

}  // namespace shell
