#pragma once

#include "career/rgb.h"
#include "ui/choice.h"

namespace dealership {

/// A swatch for each colour that a new car can be had in, named `prefix` and the colour.
class ColourChoice final : public ui::Choice {
public:
    ColourChoice(const std::string& prefix, const QRectF& box, int columns);

    /// Marks the swatch of that colour, or none.
    void mark(std::optional<career::Rgb> colour);

    base::Signal<career::Rgb> colourPicked;
};

}  // namespace dealership
