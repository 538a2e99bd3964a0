#pragma once

#include "tweak/pieces.h"
#include "tweak/visit.h"

namespace tweak {

/// One of the four panels that the tabs switch between. A hidden one keeps its state.
class Step : public stage::Node {
public:
    Step(Visit& visit, int number, const QString& title)
        : Node("step" + std::to_string(number)), visit_(visit), label_(addTitle(*this, name() + "label", title)) {
        hide();
    }

    virtual void enter() {
        show();
        if (visit_.animations) slideTitle(label_, 1s);
    }
    virtual void leave() { hide(); }

protected:
    Visit& visit_;

private:
    stage::Node& label_;
};

}  // namespace tweak
