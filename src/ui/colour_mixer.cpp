/*
 * Lays out one row per channel, with a letter at the left, a slider in the middle and a read-out
 * at the right. The sliders hold the colour. The read-outs and mixed() both take it from them
 * through level(), so they agree on the truncated whole numbers. When a slider reports a change,
 * the texts are refreshed and the mixed colour is passed on.
 */
#include "ui/colour_mixer.h"

#include "ui/button_grid.h"

namespace ui {

namespace {

constexpr std::array kChannelColours{kRed, kGreen, kBlue};
constexpr std::array kChannelLetters{"R", "G", "B"};
constexpr double kLetterWidth = 24;
constexpr QSizeF kValueSize{62, 30};
/// Room for the half of a knob that overhangs its track.
constexpr double kKnobRoom = 23;

}  // namespace

ColourMixer::ColourMixer(std::string name, const ColourMixerSpec& spec) : Node(std::move(name)) {
    moveTo(spec.box.topLeft());
    const auto rows = cells({{}, spec.box.size()}, 3, 1, 0);
    for (std::size_t channel = 0; channel < rows.size(); ++channel) {
        const QRectF& row = rows[channel];
        const QColor& colour = kChannelColours[channel];
        const QRectF value({row.right() - kValueSize.width(), row.center().y() - kValueSize.height() / 2}, kValueSize);
        // Half a knob can hang over either end of the track, so both ends give up kKnobRoom too: a
        // row from 0 to 390 leaves a lane from 24 + 23 = 47 to 390 - 62 - 23 = 305.
        const QRectF lane = row.adjusted(kLetterWidth + kKnobRoom, 0, -kValueSize.width() - kKnobRoom, 0);

        add<stage::Text>("", QRectF(row.topLeft(), QSizeF(kLetterWidth, row.height())),
                         headingStyle(27, mix(colour, kWhite, 0.25)).centred(), kChannelLetters[channel]);
        values_[channel] = &add<Readout>(spec.values[channel], ReadoutSpec{.box = value, .colour = colour});
        sliders_[channel] =
            &add<Slider>(spec.sliders[channel], SliderSpec{.box = lane, .colour = colour, .kind = spec.kind});
        sliders_[channel]->changed.listen([this](double) {
            // The read-outs come first, so that a listener to the mixer finds them up to date.
            showValues();
            changed(mixed());
        });
    }
    showValues();
}

QColor ColourMixer::mixed() const {
    return {level(0), level(1), level(2)};
}

void ColourMixer::preset(const QColor& colour) {
    slider(0).setValue(colour.red());
    slider(1).setValue(colour.green());
    slider(2).setValue(colour.blue());
    // The listener on a slider would also emit the mixer's own signal, so the texts are refreshed
    // directly here.
    showValues();
}

void ColourMixer::showValues() {
    for (std::size_t channel = 0; channel < values_.size(); ++channel) {
        values_[channel]->setText(QString::number(level(channel)));
    }
}

}  // namespace ui
