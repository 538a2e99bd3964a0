#pragma once

#include "stage/text.h"

namespace shop {

enum class DecalStep { View, Arrange, Fade, Rotate };

/// Tells the player where in the decal editor they are: a trail of the four steps, and the present one's texts.
class StepGuide : public stage::Node {
public:
    /// A desktop's hints speak of the mouse.
    explicit StepGuide(bool desktop);

    void showStep(DecalStep step);
    /// Replaces the hint until the next `showStep`.
    void askForPicture();

private:
    bool desktop_;
    stage::Node& trail_;
    stage::Text& number_;
    stage::Text& description_;
    stage::Text& hint_;
};

}  // namespace shop
