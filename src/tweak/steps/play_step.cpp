/*
 * Lays out one row of tiles on a panel and reports a press as a `PageId` through `pagePicked`;
 * opening the page is left to whoever listens.
 */
#include "tweak/steps/play_step.h"

#include "ui/button_grid.h"
#include "ui/panel.h"

namespace tweak {

PlayStep::PlayStep(Visit& visit) : Step(visit, 4, "Have fun") {
    // In the order of `PageId`.
    const std::vector<ui::Entry> entries{{"showoffMC", "Show off", "camera", ui::Tone::Primary},
                                         {"GAME_ReactionTimeMC", "Reaction time", "reaction"},
                                         {"GAME_GasFillUpMC", "Gas fill-up", "fuel"},
                                         {"GAME_PigeonPlopMC", "Pigeon plop", "pigeon"},
                                         {"qvinfoMC", "About", "info"}};
    auto& panel = add<ui::Panel>("sharegames_bgMC", ui::PanelSpec{.box = {12, 466, 936, 108}});
    // Five cells with gaps of 14 give a pitch of (876 + 14) / 5 = 178, so each tile is 164 x 82.
    const auto boxes = ui::cells({30, 12, 876, 82}, static_cast<int>(entries.size()), 0, 14);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // The position in `entries` becomes the `PageId`: index 2 is `GasFillUp`. Reordering one
        // without the other opens the wrong page.
        panel.add<ui::Button>(entries[index].name, entries[index].button(boxes[index], ui::Layout::Tile))
            .onPress([this, index] { pagePicked(static_cast<PageId>(index)); });
    }
}

}  // namespace tweak
