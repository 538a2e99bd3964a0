#pragma once

#include "tweak/controls/controls.h"
#include "tweak/pages/page.h"

namespace tweak {

/// Puts the car's holder where the studio has it, at its own size.
void placeInStudio(stage::Node& myCar);

/// The car in one of three scenes, to be photographed. In the third it can be moved and zoomed.
class ShowoffPage final : public Page {
public:
    ShowoffPage(Visit& visit, Controls& controls);

    void opened() override;

private:
    void addTouchSurface();
    void addButtons();
    void showScene(int scene);
    void saveImage();
    void leave();

    Controls& controls_;
    stage::Node& myCar_;
    stage::Node& studio_;
    int studioIndex_;
    std::array<stage::Node*, 3> backdrops_{};
    stage::Node* stand_ = nullptr;
    stage::Node* crowd_ = nullptr;
    stage::Node* touch_ = nullptr;
    stage::Node* previous_ = nullptr;
    stage::Node* next_ = nullptr;
    stage::Node* hint_ = nullptr;
    /// What a picture must not show.
    std::vector<stage::Node*> buttons_;
    int scene_ = 0;
};

}  // namespace tweak
