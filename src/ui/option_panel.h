#pragma once

#include "ui/panel.h"

namespace ui {

/// A panel that slides in from the right edge. It starts hidden, and rests at x = half the stage's width with its body
/// on the box that it was given.
class OptionPanel : public stage::Node {
public:
    OptionPanel(std::string name, PanelSpec spec);

    /// The parent for its controls.
    Panel& body() const { return *body_; }
    void slideIn();
    /// Shows or hides it where it is.
    void toggle() { setVisible(!visible()); }

private:
    Panel* body_;
};

}  // namespace ui
