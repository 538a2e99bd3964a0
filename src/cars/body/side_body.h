#pragma once

#include "cars/body/body.h"
#include "cars/wheels/wheel_parts.h"

namespace cars {

class SideBody final : public Body {
public:
    explicit SideBody(const Blueprint& blueprint);

    Point hub(Axle axle) const;
    /// The edge of a wheel arch, or a line `grow` millimetres outside it. Its ends run on below the floor.
    Line arch(Axle axle, double grow = 0) const;
    /// Whether the wheel stands outside the body, under a mudguard of its own.
    bool exposes(Axle axle) const { return car.cycleFenders && axle == Axle::Front; }
    /// The top edge of the body at `x`.
    Point top(double x) const { return {x, crossY(outline_, x).low}; }
    /// In millimetres above the ground.
    double heightOf(Point point) const { return (groundY(view) - point.y()) / mm; }
    Point head() const { return at(car.seatX, car.headHeight); }
    Point windscreenTop() const;
    Point spoilerFoot() const;
    Point antennaFoot() const;

    Glass glass() const override;
    Path shell() const override;
    Path arches() const override;
    std::vector<Cut> cuts() const override;
    Sculpting form() const override;
    std::vector<Frame> framesOf(PartCategory kind) const override;

private:
    /// The windscreen and the rear glass seen edge-on: strips that taper inside the profile and overshoot it.
    Lines screenStrips() const;
};

/// How far a spoiler is flattened: one that stands on a roof cannot be as tall as one on a boot lid.
double spoilerSquash(const SideBody& side);

}  // namespace cars
