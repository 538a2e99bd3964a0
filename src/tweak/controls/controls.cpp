/*
 * Builds the row along the bottom and the logo, and passes presses on. Tabs and settings are only
 * announced, through `tabClicked` and `settingsPressed`, while a picked view goes straight to the
 * visit's collection and the music button opens a panel kept here. `tabs_` and `views_` are null
 * until addTabs() and addViewButtons() have run, so the constructor calls both before it bounces
 * anything in.
 */
#include "tweak/controls/controls.h"

#include "shell/start/start_art.h"
#include "tweak/controls/music_panel.h"
#include "tweak/pieces.h"
#include "ui/button_grid.h"
#include "ui/paint.h"

namespace tweak {
namespace {

using shell::Sound;

constexpr double kRowTop = 584;
constexpr double kRowHeight = 50;
// The middle of the row: 584 + 25 = 609.
constexpr double kRowY = kRowTop + kRowHeight / 2;
constexpr double kRise = 70;

/// The dark strip that the bottom row stands on.
stage::PicturePtr shelfPicture() {
    const QRectF strip(0, 578, stage::kWidth, 62);
    // The first stop spans 0.03 of 62, about 2 units, which makes a thin lighter edge along the
    // top.
    return stage::filled(strip, ui::downwards(strip, {{0, ui::kSlate}, {0.03, ui::kNight}, {1, ui::kInk}}));
}

}  // namespace

Controls::Controls(Visit& visit)
    : Node("CONTROLS"),
      visit_(visit),
      shelf_(addPicture(shelfPicture())),
      logo_(add("main_QVMC")),
      music_(add<ui::Button>("music_buttonMC", ui::ButtonSpec{.box = {808, kRowTop, 64, kRowHeight}, .icon = "music"})),
      settings_(add<ui::Button>("button_settingsMC",
                                ui::ButtonSpec{.box = {882, kRowTop, 64, kRowHeight}, .icon = "settings"})) {
    shell::addLogo(logo_, 20, 0.33).setX(6);
    // Making the panel also starts the music. It is a child of this node, like the button whose
    // handler refers to it.
    auto& musicPanel = add<MusicPanel>(visit);
    music_.onPress([this, &musicPanel] {
        visit_.play(Sound::Category);
        musicPanel.setVisible(!musicPanel.visible());
    });
    settings_.onPress([this] { settingsPressed(); });
    addViewButtons();
    addTabs();

    bounceIn(logo_, 0, -84);
    bounceIn(*views_, views_->y(), kRise);
    bounceIn(*tabs_, 0, -225, 1250ms);
    riseIn();
}

void Controls::addTabs() {
    const std::array<ui::Entry, 4> entries{{{"step1Select", "Car", "view-side"},
                                            {"step2Select", "Parts", "wrench"},
                                            {"step3Select", "Paint", "spray"},
                                            {"step4Select", "Play", "star"}}};
    const auto boxes = ui::cells({14, kRowTop, 536, kRowHeight}, entries.size());
    tabs_ = &add();
    for (int step = 0; const ui::Entry& entry : entries) {
        auto& tab = tabs_->add<ui::Button>(entry.name, entry.button(boxes.at(static_cast<std::size_t>(step))));
        // `step` is captured by value, so each tab keeps its own number while the loop counts on.
        tab.setChosen(step == 0).on(stage::Touch::Click, [this, step] {
            // Frame 2 is the chosen look and 1 the plain one. Comparing index() with `step` works
            // because `tabs_` holds nothing but the tabs, in order; another child would shift the
            // numbers.
            for (const auto& other : tabs_->children()) other->gotoFrame(other->index() == step ? 2 : 1);
            visit_.play(Sound::Mode);
            tabClicked(step);
        });
        ++step;
    }
}

void Controls::addViewButtons() {
    auto& views = add<ui::ViewSwitch>(
        "carviewbuttons",
        ui::ViewSwitchSpec{.box = {576, kRowTop - 2, 208, kRowHeight + 2},
                           .names = {"frontview_buttonMC", "sideview_buttonMC", "rearview_buttonMC"}});
    // A triangle 16 wide whose tip stands 8 above its base. One picture serves all the marks.
    const stage::PicturePtr pointer = stage::filled(ui::polyline({{-2, -27}, {14, -27}, {6, -35}}), ui::kSodium);
    std::vector<Node*> marks;
    for (const cars::View view : career::kViews) {
        const std::string name = std::string(career::kViewNames[view]) + "view_selectedMC";
        // The argument is evaluated before push_back() adds the mark, so only the first mark
        // starts visible. The view's value doubles as the option's index, so the names given above
        // must follow the order of cars::View.
        marks.push_back(&views.option(static_cast<int>(view)).addPicture(pointer, name).setVisible(marks.empty()));
    }
    views.picked.listen([this, marks](int picked) {
        visit_.play(Sound::Category);
        // Counts along with the marks, leaving just the picked one visible.
        for (int view = 0; Node * mark : marks) mark->setVisible(view++ == picked);
        visit_.collection.selectView(static_cast<cars::View>(picked));
    });
    views_ = &views;
}

// This and makeWayForShowoff() both set the tabs' visibility outright, so the later call decides
// whether they show.
void Controls::makeWayForGrid(bool grid) {
    tabs_->setVisible(!grid);
    views_->setVisible(!grid);
}

void Controls::makeWayForShowoff(bool showoff) {
    for (Node* piece : {&shelf_, &logo_, &music_, &settings_, tabs_}) piece->setVisible(!showoff);
}

// Used by the constructor too, so the first arrival and later ones look the same.
void Controls::riseIn() {
    bounceIn(music_, kRowY, kRise);
    bounceIn(settings_, kRowY, kRise);
}

}  // namespace tweak
