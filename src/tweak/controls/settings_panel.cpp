/*
 * Builds a cover with pairs of options, buttons that clear stored bests and a way out, and opens
 * or closes it with toggle(). A picked option acts at once, on the stage or on the flags in
 * `visit_`. The rows of both panels share the same constants, so they line up side by side.
 */
#include "tweak/controls/settings_panel.h"

#include "tweak/pieces.h"
#include "ui/button_grid.h"
#include "ui/paint.h"

namespace tweak {
namespace {

using shell::Sound;

/// It leaves the bottom row free, where its own button closes it.
constexpr QRectF kCover{0, 0, stage::kWidth, 578};
constexpr double kFirstRowY = 66;
// Rows start at 66, 150 and 234; the third ends at 292, inside the panels' height of 320. A fourth
// would not fit.
constexpr double kRowPitch = 84;
constexpr double kRowHeight = 58;
constexpr double kPaling = 0.3;

void paleUnchosen(const ui::Choice& pair) {
    for (int index = 0; index < pair.count(); ++index) {
        // The chosen option gets a plain transform, which also clears the paling it had while
        // unchosen.
        pair.option(index).setColour(index == pair.chosen() ? stage::ColourTransform()
                                                            : stage::ColourTransform::towards(Qt::white, kPaling));
    }
}

}  // namespace

SettingsPanel::SettingsPanel(Visit& visit) : Node("settings"), visit_(visit) {
    setPicture(
        stage::filled(kCover, ui::downwards(kCover, {{0, ui::kInk}, {0.2, ui::kInk}, {1, ui::faded(ui::kInk, 0.9)}})));
    setTouchable(stage::Touchable::Solid).hide();
    label_ = &addTitle(*this, "settingslabel", "Settings");

    auto& options = add<ui::Panel>("", ui::PanelSpec{.box = {30, 110, 540, 320}, .title = "Options"});
    // High asks for Quality::Medium, not for anything above it.
    addPair(options, {"", "Quality", "quality"}, {{{"qualitylow", "Low"}, {"qualityhigh", "High"}}},
            [this](bool high) { visit_.root.stage().setQuality(high ? stage::Quality::Medium : stage::Quality::Low); });
    addPair(options, {"", "Animations", "star"}, {{{"animationsoff", "Off"}, {"animationson", "On"}}},
            [this](bool on) { visit_.animations = on; });
    addPair(options, {"", "Sounds", "sound"}, {{{"soundsoff", "Off"}, {"soundson", "On"}}},
            [this](bool on) { visit_.sounds = on; });
    addBests(
        add<ui::Panel>("", ui::PanelSpec{.box = {590, 110, 340, 320}, .title = "Clear a best", .accent = ui::kFlare}));

    const ui::Entry exit{"tweak_mainmenu", "Main menu", "exit", ui::Tone::Primary};
    add<ui::Button>(exit.name, exit.button({340, 468, 280, 62})).onPress([this] { leaveMode(); });
}

void SettingsPanel::toggle() {
    visit_.play(Sound::Mode);
    setVisible(!visible());
    // The title slides only on opening, and only while animations are on.
    if (visible() && visit_.animations) slideTitle(*label_, 1250ms);
}

void SettingsPanel::addPair(ui::Panel& panel, const ui::Entry& subject, const std::array<ui::Entry, 2>& options,
                            std::function<void(bool)> picked) {
    // `pairs_` gives each call the next row: the third call finds 2, so y = 66 + 2 * 84 = 234.
    const double y = kFirstRowY + kRowPitch * pairs_++;
    panel.add<ui::Icon>("", ui::IconSpec{.icon = subject.icon, .centre = {48, y + kRowHeight / 2}, .colour = ui::kIon});
    panel.add<stage::Text>("", QRectF(86, y, 160, kRowHeight), ui::headingStyle(32), subject.text);
    // The second option is chosen without `picked` being told, so it has to agree with the setting
    // already in force.
    auto& pair = panel.add<ui::ButtonGrid>(
        "",
        ui::ButtonGridSpec{.box = {256, y, 256, kRowHeight}, .entries = {options.begin(), options.end()}, .chosen = 1});
    paleUnchosen(pair);
    // `picked` is moved into the listener because the parameter ends with this call. `pair` may be
    // held by reference, as it owns the signal that calls the listener.
    pair.picked.listen([this, &pair, picked = std::move(picked)](int index) {
        // Played before the option takes effect, so a press on the sounds pair still goes by the
        // old setting.
        visit_.play(Sound::Beep);
        // Reads the choice back from the grid, so it relies on the grid having changed it before
        // the signal.
        paleUnchosen(pair);
        picked(index == 1);
    });
}

void SettingsPanel::addBests(ui::Panel& panel) {
    const std::array<std::pair<ui::Entry, const char*>, 3> bests{{
        {{"deletereactiontime", "Reaction time", "trash", ui::Tone::Danger}, kReactionBestKey},
        {{"deletegasfillup", "Gas fill-up", "trash", ui::Tone::Danger}, kGasBestKey},
        {{"deletepigeonplop", "Pigeon plop", "trash", ui::Tone::Danger}, kPigeonBestKey},
    }};
    QRectF row(30, kFirstRowY, 280, kRowHeight);
    for (const auto& best : bests) {
        // The key is copied into the handler, because the array of bests is gone once this method
        // returns.
        panel.add<ui::Button>(best.first.name, best.first.button(row, ui::Layout::Menu))
            .onPress([this, key = best.second] {
                visit_.play(Sound::Beep);
                visit_.so.remove(key);
            });
        row.translate(0, kRowPitch);
    }
}

// flush() comes before go(), while the visit is still the one in use.
void SettingsPanel::leaveMode() {
    visit_.play(Sound::Beep);
    visit_.flush();
    visit_.root.go(shell::ScreenId::Modes);
}

}  // namespace tweak
