#pragma once

#include "career/session.h"
#include "ui/stepper.h"

namespace workshop {

/// Leafs through the decals on one view of a car, and takes them off.
class DecalPanel final : public stage::Node {
public:
    DecalPanel(const career::Session& session, career::OwnedCar& car);

    /// Starts again from the first decal of that view.
    void showDecalsOn(career::View view);
    void updateDecalPreview();

    base::Signal<> removed;

private:
    void step(int by);
    void removeShown();

    const career::Session& session_;
    career::OwnedCar& car_;
    stage::Node& preview_;
    ui::Stepper& pager_;
    ui::Button& remove_;
    /// Places in the car's list.
    std::vector<std::size_t> decals_;
    std::size_t atDecal_ = 0;
};

}  // namespace workshop
