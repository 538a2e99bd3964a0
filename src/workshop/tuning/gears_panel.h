#pragma once

#include "career/session.h"
#include "shell/game_root.h"
#include "ui/choice.h"
#include "ui/meter.h"
#include "ui/panel.h"
#include "ui/text_field.h"

namespace workshop {

/// The ratios of a car's gears and final drive, and the field that changes the chosen one.
class GearsPanel final : public ui::Panel {
public:
    GearsPanel(shell::GameRoot& root, const career::Session& session, career::CarSpec& spec);

private:
    struct Row {
        stage::Text* ratio;
        ui::Meter* bar;
    };

    void addRow(int gear);
    void chooseGear(int gear);
    void showRatios();

    career::CarSpec& spec_;
    /// An option's index is its gear.
    ui::Choice& gears_;
    stage::Node& highlight_;
    stage::Text& hint_;
    ui::TextField& entry_;
    std::vector<Row> rows_;
};

}  // namespace workshop
