#pragma once

#include "cars/figures/figure.h"

namespace driver {

/// A framed detail of a person.
class CloseUp : public stage::Node {
public:
    /// Fills `box` with `detail`, which is given in a figure's coordinates, and crops what does not fit.
    CloseUp(const QRectF& box, const QRectF& detail);

    void dress(const career::Looks& looks) { bust_->dress(looks); }

private:
    cars::Bust* bust_;
};

}  // namespace driver
