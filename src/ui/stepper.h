#pragma once

#include "ui/button.h"

namespace ui {

struct StepperSpec {
    QRectF box;  ///< 220 x 46 suits
    QString text;
    std::string less;  ///< the names of the two buttons
    std::string more;
    IconName lessIcon = "minus";
    IconName moreIcon = "plus";
};

/// A caption in a well between two buttons that step something down and up.
class Stepper : public stage::Node {
public:
    Stepper(std::string name, const StepperSpec& spec);

    Button& less() const { return *less_; }
    Button& more() const { return *more_; }
    stage::Text& label() const { return *label_; }

private:
    Button* less_;
    Button* more_;
    stage::Text* label_;
};

}  // namespace ui
