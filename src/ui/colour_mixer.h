#pragma once

#include "ui/readout.h"
#include "ui/slider.h"

namespace ui {

struct ColourMixerSpec {
    QRectF box;                          ///< 390 x 129 suits
    std::array<std::string, 3> sliders;  ///< the names of the red, green and blue slider
    std::array<std::string, 3> values;   ///< and of their read-outs
    SliderKind kind = SliderKind::Holding;
};

/// Red, green and blue sliders, each with its letter and its value.
class ColourMixer : public stage::Node {
public:
    ColourMixer(std::string name, const ColourMixerSpec& spec);

    /// Fractions of a slider's value are dropped.
    QColor mixed() const;
    /// Does not count as a change by the player.
    void preset(const QColor& colour);
    Slider& slider(std::size_t channel) const { return *sliders_.at(channel); }

    /// The player moved a knob.
    base::Signal<const QColor&> changed;

private:
    int level(std::size_t channel) const { return static_cast<int>(slider(channel).value()); }
    void showValues();

    std::array<Slider*, 3> sliders_{};
    std::array<Readout*, 3> values_{};
};

}  // namespace ui
