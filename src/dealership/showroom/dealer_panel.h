#pragma once

#include "career/tables/dealers.h"
#include "dealership/car_figures.h"
#include "dealership/colour_choice.h"
#include "ui/button_grid.h"
#include "ui/price_label.h"

namespace dealership {

/// The showroom's controls, and the facts about the model on show. Its origin is the middle of its top edge.
class DealerPanel final : public stage::Node {
public:
    DealerPanel(const career::Profile& profile, career::View view);

    /// `position` counts from 0 among the dealer's `models`.
    void displayDealerData(std::span<const career::DealerRow> models, std::size_t position);
    ColourChoice& colours() const { return *colours_; }

    base::Signal<career::View> viewPicked;
    /// By 1 or -1.
    base::Signal<int> stepped;
    base::Signal<> purchasePressed;

private:
    stage::Node& addArrow(const char* name, int step);

    stage::Node* previous_;
    stage::Node* next_;
    stage::Text* name_;
    stage::Text* count_;
    ui::PriceLabel* price_;
    CarFigures* figures_;
    ColourChoice* colours_;
};

}  // namespace dealership
