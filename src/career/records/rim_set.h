#pragma once

#include <QSizeF>

namespace career {

/// One choice of rims and tires. Sizes are those shown in the side view; the numbers are frames.
struct RimSet {
    QSizeF frontRim;   ///< `rimsf`
    QSizeF frontTire;  ///< `tiresf`
    QSizeF rearRim;    ///< `rimsr`
    QSizeF rearTire;   ///< `tiresr`
    int rimStyle = 1;
    int rimColour = 1;
    int sideTire = 1;
    int tireWidth = 1;  ///< `tiresl` and `tiresr` of the front and rear views

    bool operator==(const RimSet&) const = default;
};

}  // namespace career
