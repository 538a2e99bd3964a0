#pragma once

#include "stage/node.h"

namespace ui {

struct SwatchSpec {
    QRectF box;
    QColor colour;
};

/// A plate of one colour. Its origin is its centre. Frame 2 is chosen.
class Swatch : public stage::Node {
public:
    Swatch(std::string name, const SwatchSpec& spec);

    void setPaint(const QColor& colour) { paint_.setColour(stage::ColourTransform::flat(colour)); }

protected:
    void showFrame(int /*frame*/) override { refresh(); }

private:
    void refresh();

    stage::Node& paint_;
    stage::Node& rim_;
    stage::Node& tick_;
};

}  // namespace ui
