#pragma once

#include "cars/figures/figure.h"
#include "ui/theme.h"

namespace shell {

struct PortraitSpec {
    QRectF box;
    career::Looks looks;
    QColor sky{0x4A, 0x22, 0xA8};
    QColor horizon = ui::kFlare;
};

/// A person before the setting sun and the city, standing on a bright rail. Its origin is its top-left corner. The name
/// goes to the bust inside it.
class Portrait : public stage::Node {
public:
    Portrait(std::string name, const PortraitSpec& spec);

    void dress(const career::Looks& looks) { bust_.dress(looks); }

private:
    cars::Bust& bust_;
};

/// Adds the dark plate that lies beneath a portrait. Add it first, so that the rail lies over its edge.
void addNamePlate(stage::Node& parent, const QRectF& box);

}  // namespace shell
