#pragma once

#include "ui/theme.h"

namespace ui {

struct SwitchSpec {
    QRectF box;       ///< 104 x 38 suits
    int onFrame = 2;  ///< which of its two frames means on
    QString onText = "On";
    QString offText = "Off";
};

/// Shows on or off. It does not flip by itself: the screen's press handler decides. Its origin is its centre.
class Switch : public stage::Node {
public:
    Switch(std::string name, SwitchSpec spec);

    bool isOn() const { return frame() == spec_.onFrame; }
    void setOn(bool on) { gotoFrame(on ? spec_.onFrame : 3 - spec_.onFrame); }

protected:
    void showFrame(int /*frame*/) override { refresh(); }

private:
    void refresh();

    SwitchSpec spec_;
    stage::Node& knob_;
    stage::Text& label_;
};

}  // namespace ui
