#pragma once

#include "career/tables/paint_areas.h"
#include "shell/bay/car_bay.h"
#include "shell/career_screen.h"
#include "ui/colour_mixer.h"
#include "ui/price_label.h"

namespace shop {

/// The paint shop: the chosen area of the driven car wears the sliders' colour until it is bought or the car rebuilt.
class PaintScreen : public shell::CareerScreen {
public:
    explicit PaintScreen(shell::GameRoot& root);

private:
    void choose(career::PaintCategory area);
    career::Rgb mixed() const;
    void preview() const { bay_.car().paint(area_, mixed()); }
    void paint_purchaseHandler();

    shell::CarBay& bay_;
    ui::ColourMixer& mixer_;
    ui::PriceLabel& price_;
    career::PaintCategory area_ = career::PaintCategory::FullSpray;
};

}  // namespace shop
