#pragma once

#include "tweak/visit.h"
#include "ui/choice.h"
#include "ui/panel.h"

namespace tweak {

/// Quality, animations, sounds, the games' bests, and the way out of the mode.
class SettingsPanel final : public stage::Node {
public:
    explicit SettingsPanel(Visit& visit);

    void toggle();

private:
    /// Two options, of which the second is chosen at first. `picked` is told whether the second was pressed.
    void addPair(ui::Panel& panel, const ui::Entry& subject, const std::array<ui::Entry, 2>& options,
                 std::function<void(bool)> picked);
    void addBests(ui::Panel& panel);
    void leaveMode();

    Visit& visit_;
    stage::Node* label_ = nullptr;
    int pairs_ = 0;
};

}  // namespace tweak
