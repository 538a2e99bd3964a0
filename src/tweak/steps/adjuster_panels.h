#pragma once

#include "cars/adjusters.h"
#include "tweak/visit.h"

namespace tweak {

/// The extra controls of the rims, the tires, the springs and the tint. At most one set is shown.
class AdjusterPanels final : public stage::Node {
public:
    explicit AdjusterPanels(Visit& visit);

    /// Shows the controls of that kind, if it has any.
    void openFor(std::optional<cars::PartCategory> kind);
    /// Closes all but the tire options, which come back with their step.
    void closeForOtherStep();

private:
    const cars::Car& car() const { return visit_.collection.car(); }
    Node& addRimPanel();
    Node& addTireOptions();
    Node& addSpringsPanel();
    Node& addTintPanel();
    void raiseBody();
    void lowerBody();

    Visit& visit_;
    std::map<cars::PartCategory, Node*> panels_;
    std::optional<cars::RideHeight> rideHeight_;
};

}  // namespace tweak
