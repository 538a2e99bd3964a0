#pragma once

#include <string>

#include "base/signal.h"
#include "cars/generator/generator.h"
#include "shell/screen.h"
#include "ui/button_grid.h"
#include "ui/panel.h"

namespace shell {

/// The control panel beneath a car that is being worked on.
inline constexpr QRectF kBayPanel{12, 498, 936, 136};
// Its columns, in its own coordinates. The view switch takes the left one.
inline constexpr QRectF kBayMiddle{284, 6, 400, 124};
inline constexpr QRectF kBayPrice{770, 14, 148, 42};
inline constexpr QRectF kBayAction{714, 64, 202, 56};
/// The options of what the bay shows: a panel in the top right corner, clear of the car and of the alerts that they
/// raise, with a row of this pitch for each stepper.
inline constexpr QRectF kBayOptions{716, 54, 232, 64};
inline constexpr double kBayOptionsRow = 50;
/// The stepper of row `row`, from 0, in the options panel's coordinates.
constexpr QRectF bayOptionsStepper(int row) {
    return QRectF(14, 10, 204, 44).translated(0, row * kBayOptionsRow);
}

struct CarBaySpec {
    std::string holder;
    std::string panel;
    std::string prefix;  ///< "paint" names the view buttons `paint_frontview`, `paint_sideview` and `paint_rearview`
    cars::CarDisplayTarget target;
    cars::View view = cars::View::Front;
    QRectF middle = kBayMiddle;  ///< the column between the view switch and the right one, with a rule either side
};

/// An owned car on a polished floor, above a panel with the view switch: the shops and the workshop. The backdrop's
/// floor should begin at about y = 320.
class CarBay : public Actor {
public:
    /// Plays the tap sound, as every later choice of a view does.
    CarBay(GameRoot& root, const CarBaySpec& spec);

    /// Builds the car of `slot` anew, which throws every preview away, and shows the chosen view.
    void load(int slot);
    const cars::Car& car() const { return car_; }
    cars::View view() const { return static_cast<cars::View>(views_.chosen()); }

    /// The parent for the screen's own controls.
    ui::Panel& panel() const { return panel_; }
    ui::ViewSwitch& viewSwitch() const { return views_; }

    /// The player pressed a view button, and that view is now shown.
    base::Signal<cars::View> viewPicked;

private:
    void showView();

    cars::CarDisplayTarget target_;
    stage::Node& holder_;
    ui::Panel& panel_;
    ui::ViewSwitch& views_;
    cars::Car car_;
};

}  // namespace shell
