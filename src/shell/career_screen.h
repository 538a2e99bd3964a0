#pragma once

#include "cars/generator/generator.h"
#include "shell/career_mode.h"
#include "shell/screen.h"
#include "shell/section_mark.h"

namespace shell {

/// What lies behind a career screen.
enum class Scenery {
    Own,     ///< nothing: the screen covers the stage with a backdrop of its own
    Garage,  ///< the hub's garage, with the driven car on its turntable
    Dimmed,  ///< the empty garage with the lights down, for a screen that is mostly panels
};

/// A screen inside the career's interface: beneath the status bar, the main menu and the banners.
class CareerScreen : public Screen {
public:
    explicit CareerScreen(GameRoot& root, Scenery scenery = Scenery::Own);

protected:
    void alert(const QString& text) const { session_.alertNotification(text); }
    /// Fills `holder` with the driven car. While none is driven it stays as it is, and the car has no views.
    cars::Car showDrivenCar(cars::CarDisplayTarget target, stage::Node& holder) const;
    /// Adds the screen's title, top left. A screen that a menu leads to gives it the menu's indicator as its `mark`.
    SectionMark& addHeading(const QString& title, const Mark& mark = {});

    CareerMode& mode_;
    career::Session& session_;
    career::Career& career_;
};

}  // namespace shell
