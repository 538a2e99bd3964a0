#pragma once

#include "platform/picture_picker.h"
#include "shell/bay/car_bay.h"
#include "shell/career_screen.h"
#include "shop/decals/adjust_area.h"
#include "shop/decals/step_guide.h"
#include "ui/slider.h"

namespace shop {

/// The decal editor: four steps from a picture of the player's own to a bought decal. Nothing is stored before that.
class DecalScreen : public shell::CareerScreen {
public:
    explicit DecalScreen(shell::GameRoot& root);

private:
    bool onDesktop() const { return root_.getOS() == platform::OS::CPU; }
    void enter(DecalStep step);
    void decals_nextstepHandler();
    void importDecal();
    void place(const QImage& picture);
    void fade(double knob);
    void decals_purchaseHandler();

    shell::CarBay& bay_;
    AdjustArea& area_;
    StepGuide& guide_;
    stage::Node& thumbnail_;
    ui::Slider& slider_;
    stage::Text& alphaDisplay_;
    ui::Button& next_;
    ui::Button& purchase_;
    Decal* currentDecal_ = nullptr;  ///< once a picture is placed
    DecalStep decalStep_ = DecalStep::View;
    base::Connection picking_;
};

}  // namespace shop
