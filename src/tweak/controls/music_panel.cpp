/*
 * Plays the mode's track and lets a switch stop and start it. Every start goes through play(),
 * which stops the old channel before replacing it, so two never sound together. On ARM devices the
 * app's lifecycle also stops the music and resumes it from `lastPosition_`.
 */
#include "tweak/controls/music_panel.h"

#include "ui/icon.h"
#include "ui/paint.h"

namespace tweak {
namespace {

constexpr platform::PlayOptions kFromTheTop{.loops = 100};

}  // namespace

MusicPanel::MusicPanel(Visit& visit)
    : Panel("notification_musicMC",
            {.box = ui::centred({320, 150}).translated(stage::kArea.center()), .title = "Music"}),
      visit_(visit),
      control_(add<ui::Switch>("music_control", ui::SwitchSpec{.box = {140, 72, 132, 48}})) {
    add<ui::Icon>("", ui::IconSpec{.icon = "music", .centre = {80, 96}, .size = 60, .colour = ui::kIon});
    hide().onPress([this] { toggle(); });
    // The switch is set to match the music, which starts with the panel.
    control_.setOn(true);
    play(kFromTheTop);

    platform::Services& services = visit.root.services();
    if (!services.device.isArm()) return;
    lifecycle_ += services.lifecycle.activated.connect([this] { handleActivate(); });
    lifecycle_ += services.lifecycle.deactivated.connect([this] { handleDeactivate(); });
    lifecycle_ += services.lifecycle.backKey.connect([this] { handleDeactivate(); });
}

void MusicPanel::play(const platform::PlayOptions& options) {
    musicChannel_.stop();
    musicChannel_ = visit_.root.play(shell::Sound::TweakTrack, options);
}

void MusicPanel::toggle() {
    visit_.play(shell::Sound::Category);
    // Flipped first, so the next line acts on the new state. Switching on starts from the top, not
    // from `lastPosition_`.
    control_.setOn(!control_.isOn());
    control_.isOn() ? play(kFromTheTop) : musicChannel_.stop();
}

void MusicPanel::handleActivate() {
    hide();
    if (control_.isOn()) play({.start = lastPosition_});
}

void MusicPanel::handleDeactivate() {
    hide();
    // Music that the player switched off stays off: handleActivate() checks the same switch.
    if (!control_.isOn()) return;
    // Read before the channel is stopped, for handleActivate() to resume from.
    lastPosition_ = musicChannel_.position();
    musicChannel_.stop();
}

}  // namespace tweak
