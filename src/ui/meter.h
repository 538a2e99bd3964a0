#pragma once

#include "ui/theme.h"

namespace ui {

struct MeterSpec {
    QRectF box;  ///< 12 to 20 high
    double value = 0;
    QColor colour = kIon;
    int segments = 0;  ///< 0 for one continuous bar
    std::string bar;   ///< the name of the lit part
};

/// A bar that fills from the left.
class Meter : public stage::Node {
public:
    Meter(std::string name, MeterSpec spec);

    double value() const { return spec_.value; }
    /// Held to 0..1. Only whole segments light up.
    void setValue(double value);

private:
    MeterSpec spec_;
    stage::Node& bar_;
};

}  // namespace ui
