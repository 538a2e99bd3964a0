/*
 * Wraps a panel in a node that can be slid in from beyond the right edge with a slight overshoot.
 */
#include "ui/option_panel.h"

#include "stage/stage.h"

namespace ui {

namespace {

constexpr double kRestX = stage::kWidth / 2;

}  // namespace

OptionPanel::OptionPanel(std::string name, PanelSpec spec) : Node(std::move(name)) {
    // Cancels the node's own resting offset, so that the body lands on the given box.
    spec.box.translate(-kRestX, 0);
    body_ = &add<Panel>("", spec);
    setX(kRestX).hide();
}

void OptionPanel::slideIn() {
    show().setX(stage::kWidth + width());
    tween({.x = kRestX, .time = 1s, .ease = QEasingCurve::OutBack});
}

}  // namespace ui
