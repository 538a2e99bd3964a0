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

constexpr int kPlayStep = 3;

stage::Node& addCarHolder(stage::Node& studio) {
    stage::Node& myCar = studio.add("myCar");
    placeInStudio(myCar);
    cars::addFloorReflection(myCar);
    return myCar;
}

}  // namespace

TweakScreen::TweakScreen(shell::GameRoot& root)
    : Screen(root),
      stepsLayer_(addPicture(stage::svg("tweak/studio"), "STEPS")),
      pagesLayer_(add("GAMES")),
      visit_{root, root.services().stores->open(kStoreName), Collection(addCarHolder(stepsLayer_))},
      controls_(add<Controls>(visit_)) {
    addSteps();
    auto& settings = add<SettingsPanel>(visit_);
    controls_.settingsPressed.listen([&settings] { settings.toggle(); });
    controls_.tabClicked.listen([this](int step) { showStep(step); });

    platform::Lifecycle& lifecycle = root.services().lifecycle;
    keep(lifecycle.suspended.connect([this] { visit_.flush(); }));
    keep(lifecycle.exiting.connect([this] { visit_.flush(); }));
    showStep(0);
}

void TweakScreen::addSteps() {
    auto& browser = stepsLayer_.add<Browser>(visit_);
    browser.gridToggled.listen([this](bool grid) { controls_.makeWayForGrid(grid); });
    auto& play = stepsLayer_.add<PlayStep>(visit_);
    play.pagePicked.listen([this](PageId id) { openPage(id); });
    steps_ = {&browser, &stepsLayer_.add<PartsStep>(visit_), &stepsLayer_.add<PaintStep>(visit_), &play};
}

void TweakScreen::showStep(int index) {
    for (int other = 0; Step * step : steps_) other++ == index ? step->enter() : step->leave();
    if (index > 0 && visit_.animations) controls_.riseIn();
}

std::unique_ptr<Page> TweakScreen::makePage(PageId id) {
    switch (id) {
        case PageId::Showoff: return std::make_unique<ShowoffPage>(visit_, controls_);
        case PageId::ReactionTime: return std::make_unique<ReactionGame>(visit_);
        case PageId::GasFillUp: return std::make_unique<GasGame>(visit_);
        case PageId::PigeonPlop: return std::make_unique<PigeonGame>(visit_);
        case PageId::Info: break;
    }
    return std::make_unique<InfoPage>(visit_);
}

void TweakScreen::openPage(PageId id) {
    visit_.play(shell::Sound::Mode);
    Page*& page = pages_[id];
    if (!page) {
        page = &pagesLayer_.adopt(makePage(id));
        page->closed.listen([this, page = page] { closePage(*page); });
    }
    steps_.at(kPlayStep)->leave();
    stepsLayer_.hide();
    controls_.hide();
    page->show();
    page->opened();
}

void TweakScreen::closePage(Page& page) {
    page.hide();
    visit_.collection.dumpCar();
    stepsLayer_.show();
    controls_.show();
    showStep(kPlayStep);
}

}  // namespace tweak
