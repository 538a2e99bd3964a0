#pragma once

#include "cars/body/body.h"

namespace cars {

/// The front or the rear of a car.
class EndBody final : public Body {
public:
    EndBody(const Blueprint& blueprint, View facing);

    bool isFront() const { return view == View::Front; }
    PartCategory bumper() const { return isFront() ? PartCategory::FrontBumper : PartCategory::RearBumper; }
    Line bumperSeam() const { return line(isFront() ? "fskirt" : "rskirt"); }
    /// The windscreen or the rear window.
    const Line& screen() const { return screen_; }
    double halfWidth(double y) const { return crossX(outline_, y).high - kCentreX; }
    /// The right-hand tyre. It is drawn short, so that its top stays behind the shoulder of a lowered body.
    QRectF tyre() const;
    /// The occupant on the picture's left (-1) or right (1).
    Point head(int flank) const { return at(flank * car.width * 0.19, car.headHeight); }

    Glass glass() const override;
    Path shell() const override;
    std::vector<Cut> cuts() const override;
    Sculpting form() const override;
    std::vector<Frame> framesOf(PartCategory kind) const override;

private:
    Line screen_;
};

/// How far the metal faces aside, `across` being -1 and 1 at the flanks.
inline double cornerTurn(double across) {
    return across * (0.24 + 0.66 * across * across * across * across);
}

}  // namespace cars
