/*
 * Keeps the chosen area as an index and the mixed colour in the mixer, and offers both to its
 * methods through area() and mixed().
 */
#pragma once

#include "tweak/steps/step.h"
#include "ui/colour_mixer.h"
#include "ui/panel.h"

namespace tweak {

/// Step 3: mixing a colour and putting it on one area of the car.
class PaintStep final : public Step {
public:
    explicit PaintStep(Visit& visit);

private:
    void addMixingDesk(ui::Panel& desk);
    career::Rgb mixed() const;
    cars::PaintCategory area() const { return career::kTweakPaintOrder.at(paintSelection_); }
    void stepArea(int by);
    void paintText();
    void updatetestClip();
    void applyPaint();
    void fold(bool folded);

    stage::Node& panel_;
    stage::Node& maximize_;
    // These pointers are null until the constructor's body has built the pager and the desk.
    stage::Text* title_ = nullptr;
    ui::Icon* icon_ = nullptr;
    ui::ColourMixer* mixer_ = nullptr;
    stage::Node* sampleFill_ = nullptr;
    stage::Node* sampleOutline_ = nullptr;
    // Index into kTweakPaintOrder, not a category; area() translates it.
    std::size_t paintSelection_ = 0;
};

}  // namespace tweak
