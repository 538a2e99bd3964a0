/*
 * Builds the settings menu and flips three career options from it. A press runs the matching
 * switch or leaves the screen, then showSwitches sets the switch buttons from the career's values,
 * so the career is the one source of their state. The Row numbers tie the menu table, the press
 * handling and the button lookups together, so all three must change as one.
 */
#include "shell/settings/settings_screen.h"

namespace shell {
namespace {

enum Row { kGoals, kMusic, kSpeedUnit, kQuality, kCodes, kLeave };

/// In the order of `Row`.
MenuSpec settingsMenu() {
    return {
        .name = "settings_menu",
        .title = "Settings",
        .indicator = kGoalsMark.indicator,
        .rows =
            {{{"settings_goals", "Goals", "trophy"}, ScreenId::SettingsGoals, kGoalsMark.frame},
             {{.name = "settings_music",
               .text = "Music: on",
               .icon = "music",
               .secondText = "Music: off",
               .secondIcon = "music-off"}},
             {{.name = "settings_speedunit", .text = "Units: km/h", .icon = "speed", .secondText = "Units: mph"}},
             {{.name = "settings_quality", .text = "Graphics: fine", .icon = "quality", .secondText = "Graphics: low"}},
             {{"settings_code", "Codes", "code"}, ScreenId::Codes},
             {{"settings_tweakmode", "Change mode", "exit"}}},
        .accent = ui::kIon,
    };
}

}  // namespace

SettingsScreen::SettingsScreen(GameRoot& root) : MenuScreen(root, settingsMenu()) {
    showSwitches();
}

void SettingsScreen::rowPressed(int row) {
    switch (row) {
        case kMusic: switchMusic(); break;
        case kSpeedUnit: switchSpeedUnit(); break;
        case kQuality: switchQuality(); break;
        case kLeave:
            // The switches leave their changes unsaved, so they are written here before the career
            // is left.
            session_.saveUser();
            mode_.leaveFor(ScreenId::Modes);
            break;
        default: leaveBy(row);
    }
    showSwitches();
}

void SettingsScreen::switchMusic() {
    career_.music = !career_.music;
    career_.music ? root_.startSoundtrack() : root_.stopSoundtrack();
}

void SettingsScreen::switchSpeedUnit() {
    root_.play(Sound::Menu);
    career_.speedunit = career_.imperial() ? career::SpeedUnit::Kph : career::SpeedUnit::Mph;
}

void SettingsScreen::switchQuality() {
    // Holds the new state: anything but Low becomes Low, and Low becomes Medium.
    const bool low = career_.quality != career::Quality::Low;
    career_.quality = low ? career::Quality::Low : career::Quality::Medium;
    root_.stage().setQuality(low ? stage::Quality::Low : stage::Quality::Medium);
}

void SettingsScreen::showSwitches() {
    // Chosen stands for a button's second text, so music that is on gives setChosen(false) and
    // reads "Music: on".
    menu().button(kMusic).setChosen(!career_.music);
    menu().button(kSpeedUnit).setChosen(career_.imperial());
    menu().button(kQuality).setChosen(career_.quality == career::Quality::Low);
}

}  // namespace shell
