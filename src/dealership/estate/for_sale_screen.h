#pragma once

#include "shell/career_screen.h"
#include "ui/choice.h"
#include "ui/panel.h"

namespace dealership {

/// One home at the estate agent's, to be bought or sold back.
class ForSaleScreen final : public shell::CareerScreen {
public:
    ForSaleScreen(shell::GameRoot& root, career::HomeKind kind);

private:
    /// The pieces of the second home and on bear its number.
    std::string numbered(const std::string& name) const;
    void addArrow(const std::string& name, int step);
    void addOffer();
    stage::Node& addDealButton(ui::Panel& offer, const ui::Entry& button,
                               void (*deal)(career::Session&, const career::Home&));
    void showOwnership();

    const career::Home& home_;
    stage::Node* sign_ = nullptr;
    stage::Node* purchase_ = nullptr;
    stage::Node* sell_ = nullptr;
};

}  // namespace dealership
