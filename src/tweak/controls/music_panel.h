#pragma once

#include "tweak/visit.h"
#include "ui/panel.h"
#include "ui/switch.h"

namespace tweak {

/// The soundtrack and its switch. The music plays for as long as the panel exists, shown or not.
class MusicPanel final : public ui::Panel {
public:
    explicit MusicPanel(Visit& visit);
    ~MusicPanel() override { musicChannel_.stop(); }

private:
    void play(const platform::PlayOptions& options);
    void toggle();
    void handleActivate();
    void handleDeactivate();

    Visit& visit_;
    ui::Switch& control_;
    platform::Channel musicChannel_;
    base::Millis lastPosition_{0};
    base::Connections lifecycle_;
};

}  // namespace tweak
