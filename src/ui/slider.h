#pragma once

#include "stage/node.h"
#include "ui/theme.h"

namespace ui {

enum class SliderKind {
    Holding,   ///< the knob follows the finger until that is lifted
    Slipping,  ///< the knob is also let go when the finger slips off it
    Whole,     ///< holds, takes whole values only, and a tap anywhere on the track sets it
};

struct SliderSpec {
    /// The knob's centre travels along the middle of this box: to the right, or downwards if it is taller than wide.
    QRectF box;
    QColor colour = kIon;
    double value = 0;
    SliderKind kind = SliderKind::Holding;
};

/// A track `sliderTrack` and a knob `sliderKnob`. The value is the knob's x, 0 to 255 in the slider's own coordinates,
/// however long the slider is on screen.
class Slider : public stage::Node {
public:
    static constexpr double kRange = 255;

    Slider(std::string name, const SliderSpec& spec);

    double value() const { return knob_.x(); }
    /// Does not count as a change by the player.
    void setValue(double value);
    /// In the slider's own coordinates. A tap no further than this along the track does nothing.
    double knobWidth() const { return knobWidth_; }
    stage::Node& knob() const { return knob_; }

    /// The player moved the knob.
    base::Signal<double> changed;

private:
    struct Grip {
        int finger;
        double offset;
    };

    void listen();
    void drag(const stage::TouchEvent& touch);
    void snapTo(double x);
    void slideTo(double x);

    SliderKind kind_;
    /// Units on screen for each unit of value.
    double stretch_;
    double knobWidth_;
    stage::Node& track_;
    stage::Node& knob_;
    stage::Node* fill_ = nullptr;
    std::optional<Grip> grip_;
};

}  // namespace ui
