#include "shell/hub/hub_screen.h"

#include "career/rules/visits.h"

namespace shell {

HubScreen::HubScreen(GameRoot& root) : CareerScreen(root, Scenery::Garage) {
    career::trackVisit(career_, root.random());
}

CareerStartScreen::CareerStartScreen(GameRoot& root) : Screen(root) {
    root.go(sessionOf(root).career().playerCreated ? ScreenId::MainMenu : ScreenId::CreateGender);
}

}  // namespace shell
