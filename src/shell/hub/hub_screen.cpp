/*
 * Opens the career: the start screen picks the hub or the wizard, and the hub counts the visit and
 * puts up its greetings.
 */
#include "shell/hub/hub_screen.h"

#include "career/rules/visits.h"
#include "shell/welcome/contest.h"
#include "shell/welcome/first_play.h"
#include "shell/welcome/rate_prompt.h"

namespace shell {
namespace {

// Set aside but not restored, it reads "Your saved game was damaged and has been set aside. A new
// career has begun."
QString damageAlert(const platform::Store::Recovery& recovery) {
    return QString("Your saved game was damaged") + (recovery.setAsideAs.isEmpty() ? "." : " and has been set aside.") +
           (recovery.restored ? " An earlier save was restored." : " A new career has begun.");
}

}  // namespace

HubScreen::HubScreen(GameRoot& root) : CareerScreen(root, Scenery::Garage) {
    const career::Visit visit = career::trackVisit(career_, root.random());
    stage::Node& overlays = root.overlays();
    if (visit.ratePromptDue) overlays.add<RatePrompt>(root, *career_.trackerObject);
    if (visit.contestCheckDue) overlays.add<Contest>(root, *career_.trackerObject);
    // Added last of the three, so it lies above the other two when several are due.
    if (!career_.initialPlay) overlays.add<FirstPlay>(root, session_);

    if (const auto recovery = root.qv().takeRecovery()) alert(damageAlert(*recovery));
}

CareerStartScreen::CareerStartScreen(GameRoot& root) : Screen(root) {
    root.go(sessionOf(root).career().playerCreated ? ScreenId::MainMenu : ScreenId::CreateGender);
}

}  // namespace shell
