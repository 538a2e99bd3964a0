#pragma once

#include "shell/bay/car_bay.h"
#include "shell/career_screen.h"
#include "ui/stepper.h"

namespace workshop {

class DecalPanel;
class PlatePanel;
class StancePanel;

/// Where the parts bought for the picked car are tried on and installed, and where it gets its stance and its plate.
class InstallScreen final : public shell::CareerScreen {
public:
    explicit InstallScreen(shell::GameRoot& root);

private:
    void addPartControls();
    void addPanels();
    void changeCategory(int frame);
    /// The kind of part that is being browsed; none among the decals and the plate.
    std::optional<cars::PartCategory> kind() const;
    std::size_t ownedCount(cars::PartCategory kind) const;
    void stepPart(int by);
    void tweak_checkInstalledHandler();
    void install();
    void rebuildCar();
    void refreshIfDriven();

    int slot_;
    career::OwnedCar* owned_;
    shell::CarBay* bay_ = nullptr;
    ui::Stepper* arrows_ = nullptr;
    stage::Node* install_ = nullptr;
    stage::Node* installed_ = nullptr;
    stage::Node* stanceToggle_ = nullptr;
    stage::Text* hint_ = nullptr;
    StancePanel* stance_ = nullptr;
    DecalPanel* decals_ = nullptr;
    PlatePanel* plate_ = nullptr;
    int categoryFrame_ = 1;
    std::size_t atPart_ = 0;
    /// The set on the drawings, which need not be the one at `atPart_`.
    std::optional<career::RimSet> drawnWheels_;
};

}  // namespace workshop
