#pragma once

#include "career/rules/car_trade.h"
#include "dealership/dialogs/car_dialogs.h"
#include "shell/career_screen.h"

namespace dealership {

class DealerPanel;

/// One dealer's models, one at a time, and the way to buy the one on show.
class ShowroomScreen final : public shell::CareerScreen {
public:
    ShowroomScreen(shell::GameRoot& root, career::Dealer dealer);

private:
    /// The colour that each model was last previewed in, by model id.
    using Previews = std::map<int, career::Rgb>;
    struct Memory;

    void addTitle(career::Dealer dealer);
    void slideIn();
    const career::DealerRow& model() const { return models_[position_]; }
    void dumpDealerCar();
    void step(int by);
    void showView(cars::View view);
    void paintDealerCar(career::Rgb colour);
    void dealer_purchaseHandler();
    void askNameAndPlace(const career::CarOrder& order);

    std::span<const career::DealerRow> models_;
    std::size_t position_ = 0;
    Memory& memory_;
    /// The premium dealer forgets previews when the player leaves.
    Previews ownPreviews_;
    Previews& previews_;
    stage::Node* holder_;
    DealerPanel* panel_;
    cars::Car car_;
    CarDialogs dialogs_;
};

}  // namespace dealership
