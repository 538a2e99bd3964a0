#pragma once

#include "tweak/visit.h"
#include "ui/button.h"

namespace tweak {

/// What stays on screen from step to step: the logo, the tabs, and the view, music and settings buttons.
class Controls final : public stage::Node {
public:
    explicit Controls(Visit& visit);

    /// The grid has no use for tabs and views.
    void makeWayForGrid(bool grid);
    /// The show-off keeps only the views.
    void makeWayForShowoff(bool showoff);
    stage::Node& logo() const { return logo_; }
    stage::Node& carviewbuttons() const { return *views_; }
    /// Lets the music and settings buttons rise in again.
    void riseIn();

    /// Tells the step, from 0.
    base::Signal<int> tabClicked;
    base::Signal<> settingsPressed;

private:
    void addTabs();
    void addViewButtons();

    Visit& visit_;
    stage::Node& shelf_;
    stage::Node& logo_;
    stage::Node& music_;
    stage::Node& settings_;
    stage::Node* tabs_ = nullptr;
    stage::Node* views_ = nullptr;
};

}  // namespace tweak
