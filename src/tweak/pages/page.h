#pragma once

#include "shell/screen.h"
#include "tweak/visit.h"
#include "ui/choice.h"

namespace tweak {

/// A panel that takes the whole stage while it is open: the show-off, a game, the info page. It lasts for the visit,
/// hidden between openings. Drawings that it was lent go back by themselves when it closes.
class Page : public shell::Actor {
public:
    Page(std::string name, Visit& visit) : Actor(std::move(name), visit.root), visit_(visit) { hide(); }

    /// It has just been shown, and the steps and the controls hidden.
    virtual void opened() {}

    /// Raise it to go back to step 4.
    base::Signal<> closed;

protected:
    /// The button for the top left corner. It does nothing by itself.
    ui::Button& addBackButton(std::string name) {
        return add<ui::Button>(std::move(name),
                               ui::ButtonSpec{.box = {16, 14, 132, 52}, .text = "Back", .icon = "back"});
    }

    Visit& visit_;
};

}  // namespace tweak
