#pragma once

#include "base/random.h"
#include "career/session.h"
#include "ui/text_field.h"

namespace workshop {

/// Registers a licence plate, or takes it off.
class PlatePanel final : public stage::Node {
public:
    PlatePanel(const career::Session& session, career::UserCar& car, base::Random& random);

    /// Shows it with the car's text, or with a new one for a car that never had a plate.
    void open();

    base::Signal<> changed;

private:
    const career::Session& session_;
    career::UserCar& car_;
    base::Random& random_;
    ui::TextField& field_;
};

}  // namespace workshop
