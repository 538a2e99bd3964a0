/*
 * Puts the sandbox together and switches between its parts. The steps and the car stand in one
 * layer and the pages in another; opening a page hides the steps layer and the controls, and
 * closing it brings them back at the play step. The steps, pages and controls share one `Visit`
 * and report to this screen by signals.
 */
#include "tweak/tweak_screen.h"

#include "cars/floor_reflection.h"
#include "stage/svg.h"
#include "tweak/controls/controls.h"
#include "tweak/controls/settings_panel.h"
#include "tweak/games/gas_game.h"
#include "tweak/games/pigeon_game.h"
#include "tweak/games/reaction_game.h"
#include "tweak/pages/info_page.h"
#include "tweak/pages/showoff_page.h"
#include "tweak/steps/browser.h"
#include "tweak/steps/paint_step.h"
#include "tweak/steps/parts_step.h"

namespace tweak {
namespace {

// An index into `steps_`, which counts from 0, so it is one less than the number that `PlayStep`
// gives itself.
constexpr int kPlayStep = 3;

stage::Node& addCarHolder(stage::Node& studio) {
    stage::Node& myCar = studio.add("myCar");
    placeInStudio(myCar);
    cars::addFloorReflection(myCar);
    return myCar;
}

}  // namespace

// The initialisers depend on their order: the collection in `visit_` needs `stepsLayer_` for its
// car holder, and `controls_` needs `visit_`.
TweakScreen::TweakScreen(shell::GameRoot& root)
    : Screen(root),
      stepsLayer_(addPicture(stage::svg("tweak/studio"), "STEPS")),
      pagesLayer_(add("GAMES")),
      visit_{root, root.services().stores->open(kStoreName), Collection(addCarHolder(stepsLayer_))},
      controls_(add<Controls>(visit_)) {
    addSteps();
    addPages();
    auto& settings = add<SettingsPanel>(visit_);
    controls_.settingsPressed.listen([&settings] { settings.toggle(); });
    controls_.tabClicked.listen([this](int step) { showStep(step); });

    platform::Lifecycle& lifecycle = root.services().lifecycle;
    // A mobile system may end a suspended app without further notice, so waiting for the exit
    // alone could lose changes.
    keep(lifecycle.suspended.connect([this] { visit_.flush(); }));
    keep(lifecycle.exiting.connect([this] { visit_.flush(); }));
    showStep(0);
}

void TweakScreen::addSteps() {
    auto& browser = stepsLayer_.add<Browser>(visit_);
    browser.gridToggled.listen([this](bool grid) { controls_.makeWayForGrid(grid); });
    auto& play = stepsLayer_.add<PlayStep>(visit_);
    // `pages_` is still empty at this point; the lookup runs at the press, after `addPages` has
    // filled it.
    play.pagePicked.listen([this](PageId id) { openPage(*pages_.at(id)); });
    // This is the order of the tabs, not that in which the steps are created.
    steps_ = {&browser, &stepsLayer_.add<PartsStep>(visit_), &stepsLayer_.add<PaintStep>(visit_), &play};
}

void TweakScreen::showStep(int index) {
    // Every other step is left, whether or not it was entered, so `leave` must bear being called
    // on a hidden step. Going from step 3 to 0, the new one is entered before the old one is left.
    for (int other = 0; Step * step : steps_) other++ == index ? step->enter() : step->leave();
    if (index > 0 && visit_.animations) controls_.riseIn();
}

void TweakScreen::addPages() {
    pages_ = {{PageId::GasFillUp, &pagesLayer_.add<GasGame>(visit_)},
              {PageId::Showoff, &pagesLayer_.add<ShowoffPage>(visit_, controls_)},
              {PageId::ReactionTime, &pagesLayer_.add<ReactionGame>(visit_)},
              {PageId::PigeonPlop, &pagesLayer_.add<PigeonGame>(visit_)},
              {PageId::Info, &pagesLayer_.add<InfoPage>(visit_)}};
    for (const auto& [id, page] : pages_) page->closed.listen([this, page = page] { closePage(*page); });
}

void TweakScreen::openPage(Page& page) {
    visit_.play(shell::Sound::Mode);
    steps_.at(kPlayStep)->leave();
    stepsLayer_.hide();
    controls_.hide();
    page.show();
    page.opened();
}

void TweakScreen::closePage(Page& page) {
    page.hide();
    // The car is retrieved before the steps layer shows again and the play step is entered.
    visit_.collection.retrieveCar();
    stepsLayer_.show();
    controls_.show();
    showStep(kPlayStep);
}

}  // namespace tweak
