/*
 * Builds the team screen from kTeams: teamMenu makes one row for each team, then the constructor
 * marks each row and hangs a leader's portrait beside it, both by the same open flag. A press on a
 * row or on a portrait ends in rowPressed, which either explains the lock or writes the team to
 * the race card and leaves. The team's index serves as row number, portrait place and argument of
 * rowPressed, so all three must keep the order of kTeams.
 */
#include "racing/teams/team_menu.h"

#include "career/numbers.h"
#include "racing/race_card.h"
#include "racing/teams/team_art.h"
#include "racing/teams/teams.h"

namespace racing {
namespace {

constexpr double kRowIndent = 14;
constexpr double kRowLogoSize = 62;
constexpr double kLockedLogoAlpha = 0.45;

constexpr int kPortraitsInRow = 3;
constexpr QRectF kFirstPortrait{428, 76, 160, 236};
constexpr QPointF kPortraitPitch{174, 256};
/// The lower row follows the lean of the menu's edge.
constexpr double kRowShift = -40;
constexpr double kPortraitLogoSize = 64;

shell::MenuSpec teamMenu() {
    shell::MenuSpec spec{
        .name = "team_menu", .title = "Teams", .scenery = shell::Scenery::Dimmed, .leavesSilently = true};
    for (const Team& team : kTeams) {
        const QString name = career::toText(team.name);
        // With a second text, frame 2 can stand for locked without looking chosen.
        spec.rows.push_back(
            {{.name = "team_" + std::string(team.key), .text = name, .secondText = name}, shell::ScreenId::Teams});
    }
    return spec;
}

}  // namespace

TeamMenu::TeamMenu(shell::GameRoot& root) : MenuScreen(root, teamMenu()) {
    for (int team = 0; team < kTeamCount; ++team) {
        const bool open = career_.racerProgress.teamOpen(team);
        markRow(team, open);
        hangPortrait(team, open);
    }
}

void TeamMenu::rowPressed(int team) {
    // Team 0 is let through without a look at the progress. This also keeps teamAt(team - 1) from
    // being asked for team -1, on which its at() would throw.
    if (team > 0 && !career_.racerProgress.teamOpen(team)) {
        return alert("Race and beat " + career::toText(teamAt(team - 1).name) + "'s leader to unlock.");
    }
    root_.visit<RaceCard>().team_selection = team;
    leaveBy(team);
}

void TeamMenu::markRow(int team, bool open) {
    ui::Button& row = menu().button(team).setChosen(!open).setLocked(!open);
    row.face()["label"].setX(kRowIndent);
    // The logo is drawn around its origin, so it is placed by its centre: 62 / 200 gives a scale
    // of 0.31, and the centre lies 44.64 units in from the row's right edge.
    row.face()
        .addPicture(teamLogo(team))
        .setScale(kRowLogoSize / kLogoSize)
        .moveTo(row.bounds().right() - kRowLogoSize * 0.72, 0)
        .setAlpha(open ? 1 : kLockedLogoAlpha);
}

void TeamMenu::hangPortrait(int team, bool open) {
    const int row = team / kPortraitsInRow;
    // Team 4 falls in row 1, column 1: 174 to the right less 40 for the lean, and 256 down, which
    // puts its corner at (562, 332).
    const QRectF box = kFirstPortrait.translated(team % kPortraitsInRow * kPortraitPitch.x() + row * kRowShift,
                                                 row * kPortraitPitch.y());
    stage::Node& card = addLeaderPortrait(scene(), team, box);
    if (!open) addPortraitLock(card, box);
    card.addPicture(teamLogo(team)).setScale(kPortraitLogoSize / kLogoSize).moveTo(box.topLeft() + QPointF(20, 18));
    card.setHitArea(box).onPress([this, team] { rowPressed(team); });
}

}  // namespace racing
