#pragma once

#include "career/career.h"
#include "ui/meter.h"

namespace dealership {

/// The piece names of a figure's value and caption, and the caption in each system of units.
struct FigureNames {
    const char* value;
    const char* caption;
    const char* metric;
    const char* imperial;
};

/// Power, torque and weight side by side, in the player's units, each over a bar that compares it with other cars.
class CarFigures final : public stage::Node {
public:
    CarFigures(const QRectF& box, const career::Profile& profile, const std::array<FigureNames, 3>& names);

    /// In hp, lb-ft and lb.
    void setFigures(double power, double torque, double weight);

private:
    struct Figure {
        stage::Text* value;
        ui::Meter* bar;
    };

    const career::Profile& profile_;
    std::array<Figure, 3> figures_{};
};

}  // namespace dealership
