/*
 * Puts an owned car on the floor above a control panel and keeps it in step with the view switch.
 * load builds the car into the holder, and showView then picks the view and places the holder; a
 * press on the switch runs showView again. The chosen view is stored only in the switch, which
 * view() reads.
 */
#include "shell/bay/car_bay.h"

#include "cars/floor_reflection.h"
#include "cars/standing.h"
#include "shell/career_mode.h"
#include "ui/heading.h"
#include "ui/theme.h"

namespace shell {
namespace {

using cars::View;

struct Stance {
    QPointF ground;
    double scale;
};
constexpr Stance kSideOn{{480, 382}, 1};
constexpr Stance kEndOn{{480, 394}, 0.8};
/// Within the holder, the side view stands this far below the other two.
constexpr double kSideDrop = 100;

// In the panel's upper row, which the alerts leave in sight.
constexpr QRectF kViewCaption{24, 12, 44, 56};
constexpr QRectF kViewSwitch{70, 12, 186, 56};
constexpr double kColumnGap = 10;

ui::ViewSwitchSpec viewSwitchOf(const CarBaySpec& spec) {
    // The names must follow the order of cars::View, because the chosen index is cast from that
    // type here and back to it in view().
    return {.box = kViewSwitch,
            .names = {spec.prefix + "_frontview", spec.prefix + "_sideview", spec.prefix + "_rearview"},
            .chosen = static_cast<int>(spec.view)};
}

}  // namespace

CarBay::CarBay(GameRoot& root, const CarBaySpec& spec)
    : Actor("", root),
      target_(spec.target),
      holder_(add(spec.holder)),
      panel_(add<ui::Panel>(spec.panel, ui::PanelSpec{.box = kBayPanel})),
      views_(panel_.add<ui::ViewSwitch>("", viewSwitchOf(spec))) {
    cars::addFloorReflection(holder_);
    // The caption is a child of the switch, so its box is shifted into the switch's coordinates: x
    // becomes 24 - 70 = -46, left of the buttons.
    views_.add<stage::Text>("", kViewCaption.translated(-kViewSwitch.topLeft()), ui::captionStyle(), "View");
    for (const double x : {spec.middle.left() - kColumnGap, spec.middle.right() + kColumnGap}) {
        ui::addRule(panel_, {x, kColumnGap, x, kBayPanel.height() - kColumnGap});
    }
    views_.picked.listen([this](int /*view*/) {
        root_.play(Sound::Select);
        // The view changes before viewPicked is sent, so a listener already finds the new one on
        // show.
        showView();
        viewPicked(view());
    });
    root.play(Sound::Select);
}

void CarBay::load(int slot) {
    car_ = cars::loadGeneratedCar(sessionOf(root_).career(), slot, target_, holder_);
    showView();
}

void CarBay::showView() {
    // The switch can be pressed before load has built a car.
    if (!car_) return;
    car_.show(view());
    const bool side = view() == View::Side;
    const auto& [ground, scale] = side ? kSideOn : kEndOn;
    const double drop = side ? kSideDrop : 0;
    car_[view()].setY(drop);
    // The side view sits 100 lower inside the holder, so the holder is raised by as much, times
    // the scale: it is stood at 382 - 100 = 282, and the wheels still meet 382.
    cars::stand(holder_, view(), ground - QPointF(0, drop * scale), scale);
}

}  // namespace shell
